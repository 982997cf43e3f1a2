// Building a battle: its stage, its rewards and the units of both sides.

#include "battle/EffectCtrl.h"
#include "battle/Game.h"
#include "battle/Ledger.h"
#include "battle/SkillEffectCtrl.h"
#include "battle/Stats.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/Timers.h"
#include "core/UnitInfo.h"
#include "frames/battle_ui.h"
#include "server/Account.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "toolkit/BoxCtrl.h"
#include "toolkit/UICtrl.h"

namespace {

// Replaces whatever level the raid file gives its enemies; EnemyLevel returns it before it looks
// at the stage level or the difficulty.
constexpr int kRaidLevel = 2000;
constexpr int kRaidSeconds = 180;
constexpr int kArenaBackgrounds = 6;
constexpr int kFirstOverlayEffect = 82;
constexpr int kLastOverlayEffect = 102;
constexpr int kOpponentBook = 4;  // the entry of an opponent row's skills that holds its book's item code

constexpr ButtonDef kGiveUpButton{UI_BATTLE_GIVE_UP, {509, 320}, {SPR_BATTLE_UI, battle_ui::kGiveUp}};

// One dungeon floor: which places of the enemy line are filled, counted from 0, and the level
// those enemies share.
struct HeroFloor {
    int firstEnemy;
    int enemies;
    int16_t level;
};
// Indexed by floor number minus one. Floor 1 fills place 1 alone at level 10, and floor 2 fills
// places 0 to 2 at level 100. FillHeroFloor does not check the span, so firstEnemy + enemies has
// to stay within the stage's enemy list.
constexpr std::array<HeroFloor, kHeroDungeonFloors> kHeroFloors{
    {{1, 1, 10}, {0, 3, 100}, {0, 6, 500}, {0, 6, 1500}, {0, 6, 3000}}};

void FillHeroFloor(CBattleCtrl& stage) {
    // A floor number outside the table leaves the stage as LoadStage cleared it, with no enemies.
    if (!InRange(g_HeroFloor, 1, kHeroDungeonFloors)) return;
    const HeroFloor& floor = kHeroFloors[g_HeroFloor - 1];
    for (CBattleCtrl::Enemy& enemy : std::span(stage.enemies).subspan(floor.firstEnemy, floor.enemies)) {
        // Each enemy on the floor is the same unit, the one picked by g_HeroSelectIdx.
        enemy = {static_cast<int16_t>(g_HeroSelectIdx), floor.level};
    }
}

const Party& FightingParty() {
    // The raid states must follow one another from BS_RAID_PERSONAL, because the difference is
    // used as an index. LoadStage numbers the raid files from the same difference plus one.
    if (IsRaid()) return g_RaidPartyList[g_BattleState - BS_RAID_PERSONAL];
    const bool competitive = g_BattleState == BS_AREA || g_BattleState == BS_PVP || g_BattleState == BS_HERO_DUNGEON;
    return competitive ? g_PvpPartyList : g_Inventory->party;
}

// The levels in kHeroFloors are final, so a hero dungeon takes them as they are. Other stages
// outside the raids multiply the level by the factor for the difficulty.
int EnemyLevel(int stageLevel) {
    if (IsRaid()) return kRaidLevel;
    return g_BattleState == BS_HERO_DUNGEON ? stageLevel : stageLevel * LevelFactor(g_Difficult);
}

void LoadBackground() {
    // Taking one off before dividing keeps the last stage of a world in that world: stages 1 to
    // kStagesPerWorld give picture 1, and the next stage gives 2. Outside the campaign a picture
    // from 1 to 6 is drawn at random.
    const int number = g_BattleState == BS_CAMPAIGN ? (g_SelectBattleIdx - 1) / kStagesPerWorld + 1
                                                    : platform::Random() % kArenaBackgrounds + 1;
    g_Image[IMG_BATTLEBACK] = g_Grp->LoadImage(Format("battle/battleback_%d", number));
}

void LoadSheetsOfType() {
    if (g_BattleState == BS_CAMPAIGN) g_Grp->LoadSprite(SPR_SHARE2_T, "lobby/share2_t_k");
    if (g_BattleState == BS_HERO_DUNGEON) g_Grp->LoadSprite(SPR_DUNGEON_T, "lobby/dungeon_t_k");
    if (g_BattleState == BS_HERO_DUNGEON || g_BattleState == BS_INFINITY)
        g_Grp->LoadSprite(SPR_DUNGEON, "lobby/dungeon");
}

}  // namespace

CGame::CGame() = default;
CGame::~CGame() = default;

// The order matters: LoadStage empties the reward list, so rewards are added after it, and units
// need the slots from AllocUnit and the stage's enemies before they can be placed. BeginFight
// reads the placed units and so follows them.
void CGame::Init() {
    ui = std::make_unique<CUICtrl>();
    stageData = std::make_unique<CBattleCtrl>();
    statsPanel = std::make_unique<CBoxCtrl>();
    LoadSheetsOfType();
    if (g_bUpdateAllow != 0) ui->CreateButton(kGiveUpButton);

    LoadStage();
    if (g_BattleState == BS_AREA) AddReward(ITEM_RANDOM_BOX_4, 1);
    // Gold and gems grow with the difficulty through ResourceFactor, while the drops take one
    // amount from DropAmount.
    if (stageData->gold > 0) AddReward(ITEM_GOLD, stageData->gold * ResourceFactor(g_Difficult));
    if (stageData->magicStone > 0) AddReward(ITEM_GEM, stageData->magicStone * ResourceFactor(g_Difficult));
    RollDrops(DropAmount(g_Difficult));
    LoadBackground();

    g_bSelectMainHero = 0;
    g_UnitCtrl->AllocUnit(kBattleSlots);
    // No slot owns a summon yet; 0 would not do as a marker, since it is a real slot.
    g_UnitCtrl->enemySummonOwner = g_UnitCtrl->teamSummonOwner = -1;
    g_UnitCtrl->damageDealt = {};
    // Empties the animation store, so it has to run before LoadPassiveEffect fills it.
    g_SkillEffectCtrl->InitSkillEffect();
    g_EffectCtrl->Init();
    SetTeamUnit();
    SetEnemyUnit();
    LoadPassiveEffect();

    round = 1;
    replayFrames = 0;
    // The raid clock is kept in frames, not seconds.
    raidFrames = FIXFRAME * kRaidSeconds;
    BeginFight();
    // Left until after BeginFight, so that the win message is not sent ahead of the change to
    // BP_START.
    WinIfUnopposed();
}

// LoadStage writes through stageData, so after this a new Init is needed before a stage can be
// loaded.
void CGame::Free() {
    ui.reset();
    statsPanel.reset();
    stageData.reset();
}

// Also empties the reward list, which belongs to the stage.
void CGame::LoadStage() {
    *stageData = {};
    // Both arrays and the count are reset together, because entry i of one belongs to entry i of
    // the other.
    rewardItem = rewardAmount = {};
    rewardCount = 0;
    if (g_BattleState == BS_HERO_DUNGEON) {
        FillHeroFloor(*stageData);
    } else if (g_BattleState == BS_INFINITY) {
        stageData->LoadBattleData(Format("battle/inifi/%d.btl", g_InfinityFloor));
    } else if (IsRaid()) {
        stageData->LoadBattleData(Format("battle/raid/%d.btl", g_BattleState - BS_RAID_PERSONAL + 1));
    } else if (!g_UnitCtrl->checkPvp()) {
        stageData->LoadBattleData(Format("battle/%d.btl", g_SelectBattleIdx));
    }
}

void CGame::AddReward(int itemCode, int amount) {
    // Once the list is full, further rewards are dropped without notice.
    if (!HasIndex(rewardItem, rewardCount)) return;
    rewardItem[rewardCount] = itemCode;
    rewardAmount[rewardCount++] = amount;
}

// Each drop is rolled on its own, so one battle may give several of them or none.
void CGame::RollDrops(int amount) {
    for (const CBattleCtrl::Drop& drop : stageData->drops) {
        if (drop.itemCode > 0 && Roll(drop.chance)) AddReward(drop.itemCode, amount);
    }
}

void CGame::SetTeamUnit() {
    for (int slot = 0; slot < kPartySlots; ++slot) {
        const int index = FightingParty()[slot];
        const _INVENHERO* hero = g_Inventory->Hero(index);
        // A place without a hero, or one whose unit could not be inserted, is skipped. The others
        // keep their own slots, so gaps in the party stay gaps in the line.
        if (hero == nullptr || g_UnitCtrl->InsertBattleUnit(slot, hero->unitCode, index, hero->level) == 0) continue;
        // Compares inventory indices, not places, so the leader is found wherever it stands in the
        // party.
        g_UnitCtrl->units[slot].leader = index == g_Inventory->leaderHero;
        g_UnitCtrl->LearnSkills(slot);
    }
}

void CGame::SetEnemyUnit() {
    const bool rival = g_UnitCtrl->checkPvp() != 0;
    for (int place = 0; place < kPartySlots; ++place) {
        const int slot = kFirstEnemySlot + place;
        const _UNITINFO& opponent = g_OppBattleInfo[place];
        const int code = rival ? opponent.code : stageData->enemies[place].unitCode;
        const int level = rival ? opponent.level : EnemyLevel(stageData->enemies[place].level);
        // A code below 1 marks an empty place. Enemies get kNoHero because they have no entry in
        // the player's inventory.
        if (code < 1 || g_UnitCtrl->InsertBattleUnit(slot, code, kNoHero, level) == 0) continue;
        // Only another player's unit can carry a book. Its item code becomes a skill slot, which
        // is stored before LearnSkills runs for the unit.
        if (const int book = opponent.skills[kOpponentBook]; rival && book > 0) {
            g_UnitCtrl->units[slot].skills[kBookPassive] = g_UnitInfo->GetSkillSlot(book - SKILL_ITEM_BASE);
        }
        g_UnitCtrl->LearnSkills(slot);
    }
}

// Loads effects 82 to 102, both included. DrawBuff and DrawSkill do not load anything themselves:
// an effect that is not in the store is not drawn.
void CGame::LoadPassiveEffect() {
    for (int effect = kFirstOverlayEffect; effect <= kLastOverlayEffect; ++effect) {
        g_SkillEffectCtrl->LoadSkillEffect(effect);
    }
}

void CGame::LoadSkillNames() {
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        const _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
        for (const int index : kPassives) {
            // Only passives that the unit really has get a name picture; the images of other slots
            // are left as they are.
            if (!unit.Present() || unit.skills[index] <= 0) continue;
            g_Image[SkillNameImage(slot, index)] =
                g_Grp->LoadImage(Format("%s/%d", Localized("skill/text_e", "skill/text"), unit.Skill(index).code));
        }
    }
}

// What a new battle and a dungeon's next floor both start from, once their units stand.
void CGame::BeginFight() {
    EnterPhase(BP_START);
    idleFrames = 0;
    ClearBanner();
    LoadSkillNames();
    // Both this and MakeBattleSpeedInfo look at which units are present, so the units must already
    // be placed.
    InitTurnList();
    MakeBattleSpeedInfo();
    g_UnitCtrl->InitTextEffectSlot();
    g_UnitCtrl->rowSwap = {};
    g_UnitCtrl->MakeTeamDeathCheckList();

    ResetReactions();
    g_ActiveSleepUnit = -1;
    g_RaidDemage = 0;
    g_FriendMonster = {};
    g_BuildGetGold2 = g_BuildGetFood2 = g_BuildGetWood2 = g_BuildGetStone2 = g_BuildGetMagicStone2 = 0;
}

// Covers a stage or an opponent that put no unit on the enemy side.
void CGame::WinIfUnopposed() {
    if (g_UnitCtrl->PresentOn(SIDE_ENEMY).count == 0) SendMess(SM_BATTLE_END, BATTLE_WON, 0, 0);
}

void CGame::LoadHero() { PrepareNextFloor(); }
void CGame::LoadInfinty() { PrepareNextFloor(); }

// The heroes keep their wounds, their skill gauges and their places.
void CGame::PrepareNextFloor() {
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        // Statuses end with the floor, on both sides of the field.
        g_UnitCtrl->units[slot].statuses = {};
        g_UnitCtrl->SortSkillOrder(slot);
    }
    LoadStage();
    // The amount is a flat 1 here, whereas Init uses DropAmount. LoadStage has just emptied the
    // list, so it holds this floor's drops only.
    RollDrops(1);
    SetEnemyUnit();
    climbedHere = true;
    // The round number is set to 1 in Init, not in BeginFight, so moving to another floor leaves
    // it as it stands.
    BeginFight();
}
