/*
 * Builds parties for battle tests and runs the battles frame by frame. The constructor loads the
 * unit and skill tables and leaves an empty collection, which Recruit, Wear and RecruitParty then
 * fill; this has to happen before Enter or Begin creates the battle. FightOut then steps that
 * battle, answering its requests as they queue up, until the game reports that it is over.
 */
#include "battle/BattleFixture.h"

#include "core/Inventory.h"
#include "core/UnitInfo.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"

namespace {

constexpr int kLongestTurn = 3000;  // frames
constexpr int kFramesPerDraw = 61;

}  // namespace

BattleTest::BattleTest() {
    g_UnitInfo->LoadUnitInfo(true);
    g_UnitInfo->LoadSkillInfo(true);
    g_SelectBattleIdx = 1;
    Disband();
}

void BattleTest::Disband() {
    g_Inventory->heroes = {};
    g_Inventory->items = {};
    g_Inventory->heroCount = g_Inventory->itemCount = 0;
    g_Inventory->party = g_PvpPartyList = kEmptyParty;
    g_RaidPartyList.fill(kEmptyParty);
}

int BattleTest::Recruit(int unitCode, int level) {
    const int hero = g_Inventory->InsertUnit(unitCode, false);
    g_Inventory->heroes[hero].level = level;
    // The hero's index doubles as its place, and at() rejects one beyond the party. The copies
    // below overwrite the other party lists, so a test that wants its own must set them after its
    // last Recruit.
    g_Inventory->party.at(hero) = hero;
    g_PvpPartyList = g_Inventory->party;
    g_RaidPartyList.fill(g_Inventory->party);
    return hero;
}

void BattleTest::Wear(int hero, int itemCode, int level, int fusion) {
    const int item = g_Inventory->itemCount++;
    g_Inventory->items[item] = {.itemCode = itemCode, .level = level, .wearer = hero, .quantity = 1, .fsn = fusion};
    g_Inventory->heroes[hero].equip.at(g_Inventory->EquipSlotOf(itemCode)) = item;
}

void BattleTest::RecruitParty(const Strength& strength) {
    // Draws rows until one suits, so the table must hold at least one that does; otherwise the
    // loop would not end.
    const auto draw = [this](const auto& table, const auto& suits) {
        while (true) {
            const auto& row = table[dice() % table.size()];
            if (suits(row)) return row.code;
        }
    };
    Disband();
    g_BuildGetHP = g_BuildGetATK = g_BuildGetDEF = g_BuildGetINT = strength.buildingPercent;
    for (int place = 0; place < strength.heroes; ++place) {
        const int role = place < kRowSlots ? 1 : 2;
        const auto fits = [&](const _UNITINFO& row) { return row.grade == strength.grade && row.role == role; };
        const int hero = Recruit(draw(g_UnitInfo->units, fits), strength.level);
        g_Inventory->heroes[hero].fusion = strength.fusion;
        for (int kind = IK_EQUIP; kind <= IK_EQUIP_LAST && strength.gearGrade > 0; ++kind) {
            const auto suits = [&](const _ITEMDATA& row) {
                return row.grade == strength.gearGrade && row.kind == kind;
            };
            Wear(hero, draw(g_Inventory->itemData, suits), strength.gearLevel);
        }
    }
}

CGame& BattleTest::Enter(int battleType) {
    g_BattleState = battleType;
    SetProcess(PS_BATTLE);
    Wait();
    EXPECT_TRUE(WaitUntil([] { return !IsLoading(); }));
    return Game();
}

CGame& BattleTest::Begin(int battleType) {
    g_BattleState = battleType;
    g_ProcState = PS_BATTLE;
    g_Proc = std::make_unique<CGame>();
    g_Proc->Init();
    return Game();
}

Lines BattleTest::FightOut() {
    CGame& game = Game();
    Lines requests;
    for (int frame = 0, lastTurn = 0;; ++frame) {
        // Answering comes before the check for the end, so requests queued by the battle's last
        // frame are still collected.
        if (g_HttpCtrl->count > 0) std::ranges::move(AnswerAll(), std::back_inserter(requests));
        if (game.IsOver()) return requests;

        const int phase = game.phase;
        game.Process();
        AdvanceProcTimer();
        if (frame % kFramesPerDraw == 0) {
            BeginFrame();
            game.Draw();
        }
        if (game.phase != phase) lastTurn = frame;
        // Any change of phase restarts the count: if the last one came at frame 500, the battle
        // counts as stalled from frame 3501.
        const bool stalled = frame - lastTurn > kLongestTurn;
        if (stalled) ADD_FAILURE() << "stalled in phase " << phase << " of round " << game.round;
        // Giving up lets the loop finish through IsOver. Too many rounds alone do not fail the
        // test.
        if (stalled || game.round > kRoundsBeforeGivingUp) PostMess(SM_CONTROL, UI_BATTLE_GIVE_UP);
    }
}
