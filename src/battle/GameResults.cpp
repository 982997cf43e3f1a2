// The end of a battle: what it pays, what it reports, and the ways out of the result screen.

#include <algorithm>

#include "battle/Game.h"
#include "battle/Ledger.h"
#include "core/FileManager.h"
#include "core/Inventory.h"
#include "core/Sound.h"
#include "core/Timers.h"
#include "frames/battle_t.h"
#include "frames/battle_ui2.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/Friends.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "server/Pvp.h"
#include "toolkit/Notices.h"

namespace {

constexpr Rect kAutoReplayToggle = Rect::Between(36, 201, 0, 68);
constexpr int kReplayDelay = FIXFRAME * 3;
constexpr int kProductionCap = 15000;
constexpr int kHeroFragmentCap = 100;

constexpr ButtonDef kTabButtons[] = {
    {UI_BATTLE_REWARDS, kCentre, {SPR_BATTLE_UI2, battle_ui2::kRewardsTab}},
    {UI_BATTLE_STATISTICS, kCentre, {SPR_BATTLE_UI2, battle_ui2::kStatisticsTab}},
};

struct Prize {
    int itemCode;
    int amount;
};

// What a run through the infinity dungeon pays, by the five floors within which it ended.
constexpr int kFloorsPerPrizeRow = 5;
// clang-format off
constexpr Prize kInfinityPrizes[][9] = {
    {{ITEM_DIAMOND, 5}, {ITEM_BIG_GOLD_PACK, 5}, {ITEM_BIG_FOOD_PACK, 5}, {ITEM_BIG_LUMBER_PACK, 5},
     {ITEM_BIG_STONE_PACK, 5}, {ITEM_BIG_GEM_PACK, 5}, {ITEM_GEAR_PIECE_6, 1}, {ITEM_GEAR_BOX, 1}, {ITEM_HERO_TICKET, 1}},
    // Codes 1 to 3 and 13 to 15 are pieces of equipment.
    {{ITEM_DIAMOND, 5}, {ITEM_ALL_BOOST, 2}, {1, 1}, {13, 1}, {ITEM_GEAR_PIECE_6, 2}, {ITEM_RARE_GEAR_BOX, 1},
     {ITEM_RARE_HERO_TICKET, 1}},
    {{ITEM_DIAMOND, 10}, {2, 1}, {14, 1}, {ITEM_ALL_BOOST, 2}, {ITEM_GEAR_PIECE_6, 3}, {ITEM_RARE_HERO_TICKET, 1},
     {ITEM_RARE_GEAR_BOX, 1}},
    {{ITEM_DIAMOND, 10}, {3, 1}, {15, 1}, {ITEM_ALL_BOOST, 3}, {ITEM_GEAR_PIECE_6, 4}, {ITEM_RARE_HERO_TICKET, 2},
     {ITEM_RARE_GEAR_BOX, 2}},
    {{ITEM_DIAMOND, 20}, {GearPieceOfGrade(5), 5}, {ITEM_GEAR_PIECE_6, 5}, {ITEM_ALL_BOOST, 4}, {ITEM_RANDOM_BOX_3, 1},
     {ITEM_RARE_HERO_TICKET, 2}, {ITEM_RARE_GEAR_BOX, 2}},
    {{ITEM_DIAMOND, 20}, {GearPieceOfGrade(5), 6}, {ITEM_GEAR_PIECE_6, 6}, {ITEM_ALL_BOOST, 5}, {ITEM_RANDOM_BOX_2, 1},
     {ITEM_RARE_HERO_TICKET, 2}, {ITEM_RARE_GEAR_BOX, 2}},
    {{ITEM_DIAMOND, 30}, {GearPieceOfGrade(5), 7}, {ITEM_GEAR_PIECE_6, 7}, {ITEM_ALL_BOOST, 8}, {ITEM_RANDOM_BOX_1, 1},
     {ITEM_RARE_HERO_TICKET, 3}, {ITEM_RARE_GEAR_BOX, 3}},
};
// clang-format on

// What the base has produced since the battle, or this floor of it, began.
struct Production {
    // The counters are read once, when the object is made. EndBattle makes it before Climb can
    // load another floor and sends it afterwards, so the report still holds the finished floor's
    // output. A counter of 20000 goes in as 15000.
    int gold = std::min(g_BuildGetGold2, kProductionCap);
    int lumber = std::min(g_BuildGetWood2, kProductionCap);
    int food = std::min(g_BuildGetFood2, kProductionCap);
    int magicStone = std::min(g_BuildGetMagicStone2, kProductionCap);
    int stone = std::min(g_BuildGetStone2, kProductionCap);

    // The answer overwrites the balances, and the server knows nothing of the tutorial's.
    void Report() const {
        if (g_bUpdateAllow != 0) g_HttpCtrl->SendResouceAll2(gold, lumber, food, magicStone, stone, 1);
    }
};

// EndBattle calls this after any kind of battle. In a state other than the three raids nothing is
// sent.
void ReportRaidDamage() {
    switch (g_BattleState) {
        case BS_RAID_PERSONAL: return g_HttpCtrl->SendRaidResult(g_RaidDemage);
        case BS_RAID_GUILD: return g_HttpCtrl->SendGuildRaidResult(g_RaidDemage);
        case BS_RAID_AREA: return g_HttpCtrl->SendAreaRaidResult(g_RaidDemage);
    }
}

void ReportInfinityFloor() { g_HttpCtrl->SendUpdatePartyList(DECK_INFINITY_FLOOR, g_InfinityFloor, 0, 0, 0, 0, 0); }

void EarnHeroFragments(int count) {
    // With no valid slot selected, nothing is earned and nothing is sent.
    if (!HasIndex(g_HeroPiece, g_HeroSelectSlot)) return;
    int32_t& fragments = g_HeroPiece[g_HeroSelectSlot];
    // With 98 fragments, a gain of 5 stops at 100. The sum is formed in 64 bits, so it cannot
    // overflow before it is capped.
    fragments = std::min(Saturate(int64_t{fragments} + count), kHeroFragmentCap);
    // The report takes the slot counted from 1 and the new total, not the gain.
    g_HttpCtrl->SendUpdateHeroDuengState(g_HeroSelectSlot + 1, fragments);
}

// Stage, world and difficulty advance like the digits of a counter: past the last stage comes
// stage 1 of the next world, and past the last world comes world 1 of the next difficulty. After
// the very last stage nothing changes. Stage and world count from 1, but difficulty counts from 0.
void OpenNextStage() {
    if (g_Stage < kStagesPerWorld) {
        ++g_Stage;
    } else if (g_WorldIdx < kWorlds) {
        ++g_WorldIdx;
        g_Stage = 1;
    } else if (g_Difficult + 1 < kDifficulties) {
        ++g_Difficult;
        g_WorldIdx = g_Stage = 1;
    } else {
        return;
    }
    // World 1, stage 1 is index 0, and world 2, stage 1 is index kStagesPerWorld.
    const int64_t index = (int64_t{g_WorldIdx} - 1) * kStagesPerWorld + g_Stage - 1;
    if (HasIndex(g_ClearStage, g_Difficult) && HasIndex(g_ClearStage[0], index)) g_ClearStage[g_Difficult][index] = 1;
}

void ReportCampaignVictory() {
    for (size_t campaign = 0; campaign < g_FriendMonster.size(); ++campaign) {
        // The two friend tables run in parallel: the same index gives the kills and the campaign
        // they belong to.
        const int kills = g_FriendMonster[campaign];
        if (kills > 0) g_HttpCtrl->SendCampaignResult(g_FriendMyCampgin[campaign].campaignSeq, kills);
    }
    // This must come before the scan below, so that the stage just opened is part of what is
    // reported.
    OpenNextStage();
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int index = 0; index < kWorlds * kStagesPerWorld; ++index) {
            // Later matches overwrite earlier ones, which leaves the highest open index. A
            // difficulty without an open stage keeps its previous value.
            if (g_ClearStage[difficulty][index] == 1) g_ClearInfo[difficulty] = index;
        }
    }
    g_HttpCtrl->SendUpdatePartyList(DECK_CLEARED_STAGES, g_ClearInfo[0], g_ClearInfo[1], g_ClearInfo[2], 0, 0, 0);
}

void ReturnToLobby() {
    g_NextSet = PS_BATTLE;
    SetProcess(PS_LOBBY);
}

// This runs when the player presses the leave button, not when the battle is won. Item rewards
// have been granted by then in ShowResult, while fragments, PvP and area results and campaign
// progress wait for this step.
void LeaveAsVictor() {
    switch (g_BattleState) {
        case BS_HERO_DUNGEON: EarnHeroFragments(kHeroDungeonFloors); break;
        case BS_PVP: g_HttpCtrl->SendPvpResult2(PVP_WON); break;
        case BS_AREA: g_HttpCtrl->SendPowerGameWin(RB_AREA, g_BattleIdx); break;
        case BS_CAMPAIGN: ReportCampaignVictory(); break;
    }
    ReturnToLobby();
}

void LeaveDefeated() {
    // Only the floors below the current one were won: a defeat on floor 3 earns 2 fragments, and
    // one on floor 1 adds none but still sends the total.
    if (g_BattleState == BS_HERO_DUNGEON) EarnHeroFragments(g_HeroFloor - 1);
    if (g_BattleState == BS_PVP) g_HttpCtrl->SendPvpResult2(PVP_LOST);
    ReturnToLobby();
}

void PlayFanfare(int sound) {
    g_Sound->Stop(SND_MUSIC);
    g_Sound->Play(sound, false);
}

}  // namespace

bool OffersAutoReplay() { return g_BattleState == BS_CAMPAIGN && g_bUpdateAllow != 0; }

int CGame::SendMess(int type, int a, int /*b*/, int /*c*/) {
    switch (type) {
        case SM_CONTROL: OnControl(a); break;
        case SM_POPUP_ANSWER: AnswerCommonPopup(a); break;
        case SM_BATTLE_END: EndBattle(a); break;
    }
    return 0;
}

void CGame::OnControl(int id) {
    switch (id) {
        case UI_BATTLE_VICTORY: LeaveAsVictor(); break;
        case UI_BATTLE_DEFEAT: LeaveDefeated(); break;
        case UI_BATTLE_REWARDS: resultTab = TAB_REWARDS; break;
        case UI_BATTLE_STATISTICS: resultTab = TAB_STATISTICS; break;
        // Giving up takes the same path as a defeat, so a run through the infinity dungeon is
        // still paid.
        case UI_BATTLE_GIVE_UP: EndBattle(BATTLE_LOST); break;
        default: RoutePopupButton(id);
    }
}

void CGame::TouchIn(int x, int y, int /*id*/) {
    ui->TouchIn(x, y);
    // The switch is no control of ui, so the touch is tested against its rectangle here, after ui
    // has had it.
    if (OffersAutoReplay() && kAutoReplayToggle.Contains(x, y)) g_AutoReplay = g_AutoReplay == 0;
}

void CGame::TouchOut(int x, int y, int /*id*/) { ui->TouchOut(x, y); }
void CGame::TouchMove(int x, int y, int /*id*/) { ui->TouchMove(x, y); }

void CGame::EndBattle(int outcome) {
    if (IsOver()) return;  // both sides' last units can fall in one frame
    const Production production;
    const bool won = outcome == BATTLE_WON;
    // Climb loads the next floor as a side effect, so it must be reached only after a win. The &&
    // sees to that.
    const bool climbed = won && Climb();
    if (!climbed) ShowResult(won);
    ui->CreateButtons(kTabButtons);
    resultTab = TAB_REWARDS;
    production.Report();
    ReportRaidDamage();
    // This comes last, so that the reports for the finished floor are sent before the new floor
    // can be decided.
    if (climbed) WinIfUnopposed();
}

// True when the battle goes on with a dungeon's next floor.
bool CGame::Climb() {
    // A win on floor 4 moves on to floor 5. A win on floor 5 falls through to false, and EndBattle
    // then shows the result.
    if (g_BattleState == BS_HERO_DUNGEON && g_HeroFloor < kHeroDungeonFloors) {
        ++g_HeroFloor;
        LoadHero();
        return true;
    }
    if (g_BattleState == BS_INFINITY && g_InfinityFloor < kTopInfinityFloor) {
        ++g_InfinityFloor;
        LoadInfinty();
        ReportInfinityFloor();
        return true;
    }
    return false;
}

void CGame::ShowResult(bool won) {
    // From here on IsOver is true, so a second EndBattle returns at once and nothing is paid
    // twice.
    phase = won ? BP_VICTORY : BP_DEFEAT;
    ui->CreateButton({won ? UI_BATTLE_VICTORY : UI_BATTLE_DEFEAT,
                      kCentre,
                      {SPR_BATTLE_UI2, battle_ui2::kLeaveButton},
                      {SPR_BATTLE_T, battle_t::kLeave}});
    if (!won) PlayFanfare(SND_LOSE);
    if (g_BattleState == BS_INFINITY) {
        // One past the top marks the dungeon as completed. It must be set before PayInfinityRun,
        // which picks the prizes by this number and reports it.
        if (won) g_InfinityFloor = kTopInfinityFloor + 1;
        PayInfinityRun();
    } else if (won && g_BattleState != BS_HERO_DUNGEON) {
        // The hero dungeon grants no items here, since its fragments are paid on leaving. The
        // infinity dungeon has its own payment above.
        GrantRewards();
        PlayFanfare(SND_WIN);
    }
}

void CGame::GrantRewards() {
    for (int i = 0; i < rewardCount; ++i) g_Inventory->InsertItem(rewardItem[i], rewardAmount[i]);
}

// The run pays however it ends.
void CGame::PayInfinityRun() {
    // Floors 1 to 5 give row 0 and floor 7 gives row 1. Floor 36 would give row 7, which the clamp
    // brings back to the last row, 6.
    const int row = std::clamp<int>((g_InfinityFloor - 1) / kFloorsPerPrizeRow, 0, std::ssize(kInfinityPrizes) - 1);
    // The run's prizes replace whatever the reward list held, so GrantRewards pays only them.
    rewardCount = 0;
    for (const Prize& prize : kInfinityPrizes[row]) {
        // Rows with fewer than nine prizes are filled up with zeros by the language, and the test
        // on the amount skips those.
        if (prize.amount > 0) AddReward(prize.itemCode, prize.amount);
    }
    GrantRewards();
    ReportInfinityFloor();
}

// A replayed victory has been paid, but opens no stage and reports no co-op kills.
void CGame::CountDownReplay() {
    const bool due = OffersAutoReplay() && phase == BP_VICTORY && g_AutoReplay != 0 && g_DungeonKey >= 1;
    // The count moves only while a replay is due and no request is pending. Turning the switch off
    // therefore pauses it rather than starting it over.
    if (!due || g_HttpCtrl->count > 0 || replayFrames++ <= kReplayDelay) return;
    g_FileManager->SaveData();
    replayFrames = 0;
    g_HttpCtrl->SendStartBattle(RB_CAMPAIGN, g_WorldIdx * kStagesPerWorld + g_Stage, g_Difficult + 1);
    g_HttpCtrl->SetAchieve(ACH_CAMPAIGN, 1);
    SetProcess(PS_BATTLE);
}
