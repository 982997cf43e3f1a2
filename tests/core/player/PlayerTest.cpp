/*
 * Checks the player's data tables, the bag of heroes and items, the use of items, and the timers
 * of the base, mostly through the requests they queue. Bag gives the tests rows that cause no
 * report and the expected text of stack reports, and Timers adds a clock that is moved by hand. A
 * typical test holds some rows, calls one operation, and compares both the state left in memory
 * and the queue that TakeQueued empties. The two must agree: an operation that changes the bag
 * without its report, or reports twice, fails here. Random draws are scripted, so each prize is
 * known beforehand.
 */
#include "core/LoadManager.h"
#include "core/MainFrame.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "frames/share_t.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/ClientFixture.h"
#include "server/Decks.h"
#include "server/Missions.h"

namespace {

constexpr int kSword = 1;
constexpr int kHelmet = 2;
constexpr int kStaff = 56;

class Bag : public ClientTest {
public:
    // Puts a row in without a report, and gives its index.
    int Hold(int code, int count = 1) { return bag.InsertItem10(code, count); }

    static std::string Stack(int seq, int code, int quantity) {
        return Format("cmd5002?user_seq=5&item_seq=%d&item_index=%d&item_level=1&combine_cnt=0&quantity=%d", seq, code,
                      quantity)
            .c_str();
    }
    // The same report as a pattern, for a row whose seq is not known beforehand
    static std::string StackOfAnySeq(int code, int quantity) {
        // The question mark is escaped because this text is used as a regular expression. Keep the
        // fields in step with Stack.
        return Format("cmd5002\\?user_seq=5&item_seq=[0-9]+&item_index=%d&item_level=1&combine_cnt=0&quantity=%d", code,
                      quantity)
            .c_str();
    }
    // A box's prize comes as a new stack, then the box's own stack with one piece fewer.
    static std::string PrizeThenBox(int prize, int amount, int box) {
        // The box's remaining quantity is fixed at 1, so a case that uses this must start with two
        // boxes.
        return StackOfAnySeq(prize, amount) + " " + StackOfAnySeq(box, 1);
    }

    // Bound when the test is built, so it follows the inventory only while g_Inventory keeps the
    // same object.
    CInventory& bag = *g_Inventory;
};

using Tables = Bag;
using ItemUse = Bag;

// Starts each test in a recorded lobby with one timer check already made, before any time has
// passed.
class Timers : public Bag {
public:
    Timers() {
        Record(PS_LOBBY);
        Pass(0);
    }
    // The whole span arrives as one jump followed by a single check. No frame runs, so requests
    // stay in the queue for the test to read.
    void Pass(int64_t milliseconds) {
        clock.Advance(milliseconds);
        MainFrame::CheckTimer();
    }
};

// Writes each value as 16 bits with the low byte first. A 32-bit field therefore takes two values,
// low half then high half.
std::string Shorts(std::initializer_list<int> values) {
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    return bytes;
}

TEST_F(Tables, RowsAreReadInTheFilesOrder) {
    const std::string kOneRow = Shorts({1, 0});
    // The figures 11 to 22 fill two shorts each. The name is 41 bytes long, 38 letters and one
    // character of three bytes, and is cut before that character because it does not fit whole.
    files.Put("unit_e.unt",
              kOneRow + Shorts({1, 2, 6, 4, 5, 6, 7, 8}) +
                  Shorts({11, 0, 12, 0, 13, 0, 14, 0, 15, 0, 16, 0, 17, 0, 18, 0, 19, 0, 20, 0, 21, 0, 22, 0}) +
                  Shorts({41}) + std::string(38, 'a') + "용");
    // The values mostly equal their place in the row, so an expected figure also tells which place
    // its field is read from. Exceptions are the code 90, the 2 in place 26 and the text lengths.
    files.Put("skill_e.skl", kOneRow + Shorts({90, 2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                               17, 18, 19, 20, 21, 22, 23, 24, 25, 2,  27, 28, 29, 30, 1}) +
                                 "n" + Shorts({1}) + "d");
    files.Put("item/item_e.itm", kOneRow + Shorts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 1}) +
                                     "n" + Shorts({1}) + "d");
    SignIn();
    bag.ReloadItemData();

    const _UNITINFO& u = g_UnitInfo->Unit(1);
    EXPECT_EQ(Figures(u.grade, u.skills[4], u.HP, u.ATK, u.DEF, u.SPD, u.INT, u.Avoid, u.Guard, u.Cri, u.DirectAtk,
                      u.Regist, u.role),
              Figures(6, 8, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22));
    EXPECT_EQ(u.name.view(), std::string(38, 'a'));
    const _SKILLINFO& s = g_UnitInfo->Skill(90);
    EXPECT_EQ(Figures(s.icon, s.castPos, s.trigger, s.chance, s.targetMode, s.targetCount, s.duration, s.power,
                      s.healType, s.healValue),
              Figures(2, 3, 4, 5, 6, 7, 8, 9, 12, 13));
    // Each of the three buffs takes four places in a row: type, caster, ally, enemy. The second
    // begins at 18 and the third ends at 25. The three durations are stored apart, at 28 to 30.
    EXPECT_EQ(Figures(s.buffType[1], s.buffCaster[1], s.buffAlly[1], s.buffEnemy[2], s.status, s.buffDuration[2]),
              Figures(18, 19, 20, 25, 27, 30));
    // Items store Cri, Guard, Avoid in that order, but units store Avoid, Guard, Cri.
    const _ITEMDATA& i = bag.ItemData(1);
    EXPECT_EQ(Figures(i.HP, i.INT, i.Cri, i.Guard, i.Avoid, i.DirectAtk, i.Regist, i.buy, i.sell, i.kind, i.grade,
                      i.currency),
              Figures(3, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17));
    EXPECT_EQ(s.description.c_str() + i.description, "dd");
    EXPECT_EQ(Figures(g_UnitInfo->grade6Count, g_UnitInfo->passiveCount, g_UnitInfo->passive[0]), Figures(1, 1, 90));
}

TEST_F(Tables, ALanguageSwitchKeepsTheRowsInPlace) {
    const _UNITINFO* boss = g_UnitInfo->FindUnit(903);
    ASSERT_NE(boss, nullptr);
    const std::string english = boss->name.c_str();
    g_English = 0;
    g_UnitInfo->LoadUnitInfo(false);
    // The pointer itself must stay valid and the same, since rows may be held across a language
    // switch. Only the text in them changes.
    EXPECT_EQ(g_UnitInfo->FindUnit(903), boss);
    EXPECT_NE(boss->name.view(), english);
    for (const int code : {INT32_MIN, 0, 153, 904}) EXPECT_EQ(g_UnitInfo->FindUnit(code), nullptr) << code;
}

TEST_F(Tables, AMissingOrLyingFileGivesOnlyWhatItHolds) {
    files.Hide("skill_e.skl");
    // The unit file claims INT32_MAX rows but has bytes for one, and the item file claims -1.
    // Loading stops at what is there, so the counts are 1 and 0.
    files.Put("unit_e.unt", Shorts({-1, 32767}) + std::string(70, '\xFF'));
    files.Put("item/item_e.itm", Shorts({-1, -1}));
    EXPECT_EQ(Figures(g_UnitInfo->LoadSkillInfo(true), g_UnitInfo->LoadUnitInfo(true)), Figures(0, 1));
    bag.ReloadItemData();
    EXPECT_EQ(Figures(g_UnitInfo->skillCount, g_UnitInfo->passiveCount, g_UnitInfo->unitCount, bag.itemDataCount),
              Figures(0, 0, 1, 0));
    // No item row was read, and the one unit row is all FF bytes, so code 1 is unknown to both
    // tables and nothing is inserted.
    EXPECT_EQ(Figures(bag.InsertItem(kSword, 1), bag.InsertUnit(1, true), bag.GetHeroCard(3)), Figures(-1, -1, 0));
    bag.InsertSkill(SKILL_ITEM_BASE + 1);
    EXPECT_EQ(bag.itemCount, 0) << "a book of a skill that the table lacks";
}

TEST_F(Tables, StatusIcons) {
    const auto icon = [](int type, int value) {
        // A negative slot means no icon and must be caught before it is used as an index.
        const int slot = g_UnitInfo->GetPassiveIconSlot(type, value);
        return slot < 0 ? -1 : g_SkillIconFileName[slot];
    };
    // For type 0 the value chooses the icon: 1 gives 101 and 0 gives 125. Types 45 and -1 lie
    // outside the table.
    EXPECT_EQ(Figures(icon(0, 1), icon(0, 0), icon(9, 0), icon(12, 5), icon(13, 0), icon(22, 0), icon(44, 1),
                      icon(45, 1), icon(-1, 1)),
              Figures(101, 125, -1, -1, 118, 87, 147, -1, -1));
    EXPECT_EQ(Figures(g_UnitInfo->GetSkillIconSlot(293), g_UnitInfo->GetSkillIconSlot(3)), Figures(242, 0));
}

TEST_F(Bag, RemovingAHeroMovesEveryIndexAboveHim) {
    GiveHeroes(6);
    bag.EquipItem(3, Hold(kSword));
    bag.EquipItem(5, Hold(kSword));
    // Drops the reports of equipping, so that the later check sees only what the removal queues.
    TakeQueued();
    bag.party = {5, 2, -1, 4, -1, -1};
    bag.fastParty = {4, 0, -1, -1};
    bag.leaderHero = 5;
    g_PvpPartyList = g_RaidPartyList[2] = {2, 3, 4, -1, -1, -1};
    g_BuildInfo[0].worker = 4;
    g_BuildInfoCnt = 1;

    // Every list that refers to heroes by index has to be corrected together: 3 becomes -1, larger
    // indexes drop by one and smaller ones stay. The PvP party 2, 3, 4 thus becomes 2, -1, 3. A
    // list left out would silently point at another hero.
    bag.DeleteUnit(3);
    EXPECT_EQ(Figures(bag.heroCount, bag.HeroSeq(3), bag.HeroSeq(4), bag.heroes[5].unitCode), Figures(5, 105, 106, 0));
    EXPECT_EQ(bag.party, (Party{4, 2, -1, 3, -1, -1}));
    EXPECT_EQ(g_PvpPartyList, (Party{2, -1, 3, -1, -1, -1}));
    EXPECT_EQ(g_RaidPartyList[2], g_PvpPartyList);
    EXPECT_EQ(Figures(bag.fastParty[0], bag.leaderHero, g_BuildInfo[0].worker), Figures(3, 4, 3));
    EXPECT_EQ(Figures(bag.items[0].wearer, bag.items[1].wearer), Figures(-1, 4));
    EXPECT_EQ(TakeQueued(), "");

    // Item rows close up in the same way, so the sword worn by hero 4 moves from row 1 to row 0
    // and his equip entry must follow.
    bag.DeleteItem(0, true);
    EXPECT_EQ(Figures(bag.itemCount, bag.heroes[4].equip[0], bag.items[1].itemCode), Figures(1, 0, 0));
    EXPECT_EQ(TakeQueued(), "cmd5003?user_seq=5&item_seq=1");
}

TEST_F(Bag, ItemsStackTakeRowsOrBecomeResources) {
    bag.itemCapacity = 3;
    EXPECT_EQ(bag.InsertItem(61, 2), 0);
    // Gear takes a row for each piece. Two swords fill the remaining rows and the third fails, but
    // the two already inserted stay and are reported.
    EXPECT_EQ(bag.InsertItem(kSword, 3), -1);
    EXPECT_EQ(bag.InsertItem(61, 3), 0);
    bag.InsertItem(ITEM_GOLD, 500);
    bag.InsertItem(ITEM_PVP_KEY, 1);
    EXPECT_EQ(TakeQueued(), Stack(1, 61, 2) + " " + Stack(2, kSword, 1) + " " + Stack(3, kSword, 1) + " " +
                                Stack(1, 61, 5) + " cmd6002?user_seq=5&gold=500&update_key=77");
    // A full bag still accepts more of an item that has a stack, so 61 passes and 63 does not. The
    // gold went into the report and has not yet changed g_Gold.
    EXPECT_EQ(Figures(bag.itemCount, g_Gold, bag.CheckInsertInven(61, 99), bag.CheckInsertInven(63, 1)),
              Figures(3, 0, 1, 0));

    // With updates off nothing is queued, and the gold is added to g_Gold directly.
    g_bUpdateAllow = 0;
    bag.InsertItem(ITEM_GOLD, 500);
    bag.InsertItem(61, 1);
    bag.InsertUnit(7, true);
    EXPECT_EQ(TakeQueued(), "");
    EXPECT_EQ(Figures(g_Gold, bag.GetItemCount(61), bag.HeroSeq(0), bag.nextHeroSeq), Figures(500, 6, 2, 2));
}

TEST_F(Bag, TakingFromAStackStopsAtNothing) {
    Hold(61, 5), Hold(63, 5);
    const auto take = [&](int count) {
        // UseCountItem queues no report of its own. It returns the row's seq and what is left, so
        // that the caller can report it.
        const StackLeft left = bag.UseCountItem(63, count);
        return Figures(left.seq, left.quantity);
    };
    EXPECT_EQ(take(2), Figures(2, 3));
    // Asking for 9 when 3 are left takes the 3 and removes the row, so the next call gets -1 for
    // both values.
    EXPECT_EQ(take(9), Figures(2, 0));
    EXPECT_EQ(take(1), Figures(-1, -1));
    // The stack goes from 5 to 4, then taking 9 empties it and deletes the row. The last call
    // finds nothing and adds no report.
    bag.UseItem(61), bag.DeleteItemCnt(61, 9), bag.UseItem(61);
    EXPECT_EQ(TakeQueued(), Stack(1, 61, 4) + " cmd5003?user_seq=5&item_seq=1");
    EXPECT_EQ(bag.itemCount, 0);
}

TEST_F(Bag, EquippingDisplacesAndReleasingReportsBoth) {
    GiveHeroes(1);
    bag.EquipItem(0, Hold(kHelmet));
    TakeQueued();
    bag.EquipItem(0, Hold(kHelmet));
    bag.EquipItem(0, Hold(61));
    // The second helmet takes the first one's place, and item 61, which cannot be worn, changes
    // nothing. Only the new wearing is reported.
    EXPECT_EQ(TakeQueued(), Stack(2, kHelmet, 1) + "&tessarin_seq=101");
    EXPECT_EQ(Figures(bag.heroes[0].equip[1], bag.items[0].wearer, bag.items[1].wearer), Figures(1, -1, 0));
    bag.ReleaseItem(0, 1);
    // Releasing reports the item with wearer 0 and then the hero, so both sides of the link are
    // updated.
    EXPECT_THAT(TakeQueued(), testing::StartsWith(Stack(2, kHelmet, 1) + "&tessarin_seq=0 cmd3002?"));
    EXPECT_EQ(bag.heroes[0].equip, kEmptyParty);
}

TEST_F(ItemUse, TicketsAndBoxesRollTheirGrade) {
    // Each row is a code, a roll and the resulting grade. Several pairs sit on either side of a
    // border: ticket 70 gives grade 1 at 39 and grade 2 at 40, and ticket 71 gives grade 3 at 49
    // and grade 4 at 50.
    const std::array<int, 3> kRolls[] = {{70, 39, 1},  {70, 40, 2},  {70, 70, 3}, {70, 98, 4},
                                         {70, 199, 5}, {71, 49, 3},  {71, 50, 4}, {71, 90, 5},
                                         {71, 99, 6},  {208, 69, 2}, {209, 0, 3}, {209, 99, 6}};
    // The cmdL003 reports expected below count towards these two achievements.
    g_Achiev[0].code = ACH_SUMMON;
    g_Achiev[1].code = ACH_ITEM_BOX;
    for (const auto& [code, roll, grade] : kRolls) {
        ClosePopups();
        random.queued = {roll};
        const int reward = bag.Use(Hold(code));
        const bool hero = code < ITEM_GEAR_BOX;
        // A hero is returned as his unit code plus UNIT_ITEM_BASE, a piece of gear as its plain
        // item code.
        EXPECT_EQ(hero ? g_UnitInfo->Unit(reward - UNIT_ITEM_BASE).grade : bag.ItemData(reward).grade, grade)
            << code << " " << roll;
        EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, hero ? share_t::kNewHero : share_t::kReward, reward, 1));
        EXPECT_THAT(TakeQueued(), testing::MatchesRegex(hero ? "cmdL003.*code=11&count=1 cmd3002.* cmd5003.*"
                                                             : "cmdL003.*code=12&count=1 cmd5002.* cmd5003.*"));
    }
    // Nine of the cases are tickets and three are gear boxes. Each used row was deleted, so only
    // the prizes remain.
    EXPECT_EQ(Figures(bag.heroCount, bag.itemCount), Figures(9, 3));
}

// The difference between held and left is the price: 50 pieces of 62 make one 61, and 25 of 80
// leave 15. Too few give no prize and cost nothing, but 81 and 86 still report their unchanged
// stack while 64 and 75 stay silent. For 87 and 213 the result is the skill's code, such as 81,
// whereas the stored book has item index 1081.
TEST_F(ItemUse, WhatEachKindGivesAndTakes) {
    const struct {
        int code, held, roll;
        int reward, amount, left;
        std::string requests;
    } kCases[] = {
        {62, 51, 0, 61, 1, 1, "cmd5002.*index=61.* cmd5002.*index=62.*"},
        {64, 99, 0, 0, 0, 99, ""},
        {74, 10, 0, UNIT_ITEM_BASE + 1, 1, 0, "cmd3002.* cmd5003.*"},
        {75, 19, 0, 0, 0, 19, ""},
        {80, 25, 1, kHelmet, 1, 15, "cmd5002.* cmd5002.*"},
        {81, 19, 0, 0, 0, 19, "cmd5002.*quantity=19"},
        {86, 100, 0, 0, 0, 100, "cmd5002.*quantity=100"},
        {66, 2, 0, ITEM_FOOD, 1000, 1, "cmd6002.*&food=1000&.* cmd5002.*"},
        {201, 1, 0, 201, 30000, 0, "cmd6002.*&gem=30000&.* cmd5003.*"},
        {87, 1, 0, 81, 1, 0, "cmd5002.*index=1081&item_level=100.* cmd5003.*"},
        {213, 130, 1, 82, 1, 30, "cmd5002.*index=1082.* cmd5002.*"},
        {88, 2, 12, 207, 4, 1, PrizeThenBox(207, 4, 88)},
        {89, 2, 22, 77, 4, 1, PrizeThenBox(77, 4, 89)},
        {90, 2, 53, 213, 2, 1, PrizeThenBox(213, 2, 90)},
        {91, 2, 55, 69, 1, 1, PrizeThenBox(69, 1, 91)},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.code);
        ClosePopups();
        // Answers the draws that have no queued value, so the prize depends only on the case.
        random.fixed = test.roll;
        while (bag.itemCount > 0) bag.DeleteItem2(0);
        EXPECT_EQ(bag.Use(Hold(test.code, test.held)), test.reward);
        EXPECT_EQ(bag.GetItemCount(test.code), test.left);
        EXPECT_EQ(g_PopupCtrl->top > 0 ? g_PopupCtrl->Top()->amount : 0, test.amount);
        // The pattern must match the whole queue, so an empty one demands that nothing was sent.
        EXPECT_THAT(TakeQueued(), testing::MatchesRegex(test.requests));
    }
}

TEST_F(ItemUse, NothingIsTakenWithoutRoomOrWithoutARowToDraw) {
    bag.heroCapacity = 0;
    const int tickets = Hold(ITEM_HERO_TICKET, 12);
    EXPECT_EQ(bag.Use(tickets), 0);
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share_t::kStorageFull, 0, 1));
    EXPECT_EQ(TakeQueued(), Stack(1, ITEM_HERO_TICKET, 12));

    bag.heroCapacity = 50;
    // There is room now, but no unit has a grade to be drawn and no passive skill is listed. Every
    // use must give 0 before it takes anything.
    for (_UNITINFO& unit : g_UnitInfo->units) unit.grade = 0;
    g_UnitInfo->passiveCount = 0;
    EXPECT_EQ(bag.Use(tickets) + bag.Use10(tickets) + bag.Use(Hold(74, 10)) + bag.Use(Hold(87)), 0);
    EXPECT_EQ(Figures(bag.GetItemCount(70), bag.GetItemCount(74), bag.GetItemCount(87), bag.heroCount),
              Figures(12, 10, 1, 0));
}

TEST_F(ItemUse, OneBoostRunsAtATime) {
    ASSERT_TRUE(clock.SetLocalTime("2016-05-01 10:20:30"));
    bag.Use(Hold(ITEM_FOOD_BOOST));
    // The start 2016-05-01 10:20:30 is sent as 116, 4, 1, 10 and 1230: years since 1900, the month
    // from 0, the day, the hour, and 20 * 60 + 30 seconds.
    EXPECT_EQ(TakeQueued(),
              "cmdA002?user_seq=5&battle_type=9&tessarin_01=2&tessarin_02=116&tessarin_03=4&tessarin_04=1"
              "&tessarin_05=10&tessarin_06=1230 cmd5003?user_seq=5&item_seq=1");
    EXPECT_EQ(TopKind(), -1);
    bag.Use(Hold(ITEM_STONE_BOOST));
    // The second boost is refused and keeps its item. The running one holds the same moment in the
    // clock's 30-day months, 3,618,555,630 seconds, which wraps to this value in 32 bits.
    EXPECT_EQ(g_FastITem, (std::array<int64_t, 6>{0, -676411666}));
    EXPECT_EQ(Figures(TopKind(), bag.GetItemCount(ITEM_STONE_BOOST)), Figures(PK_NOTICE, 1));
}

TEST_F(ItemUse, ABatchReportsEachRowOnce) {
    const int boxes = Hold(ITEM_RANDOM_BOX_1, 3);
    Hold(79, 1);
    // The draws give 78, 79 and 78, four pieces each. 78 is reported once as a new row of 8, and
    // 79 as an update from 1 to 5.
    random.queued = {0, 1, 0};
    EXPECT_EQ(bag.Use10(boxes), 78);
    EXPECT_EQ(Figures(bag.useResultCount, bag.useResult[1], bag.useResultAmount[1], TopKind()), Figures(3, 79, 4, -1));
    EXPECT_EQ(TakeQueued(),
              "cmd5003?user_seq=5&item_seq=1 cmd5002A?user_seq=5"
              "&it1sq=2&it1ix=79&it1lv=1&it1qn=5&it1cm=0&it1fs=0&g1sq=0&it1kd=u"
              "&it2sq=3&it2ix=78&it2lv=1&it2qn=8&it2cm=0&it2fs=0&g2sq=0&it2kd=i");

    g_Achiev[0].code = ACH_SUMMON;
    bag.Use10(Hold(ITEM_HERO_TICKET, 12));
    // A batch takes ten of the twelve tickets. Each hero has his own report, but the achievement
    // is counted once, by 10.
    EXPECT_EQ(Figures(bag.heroCount, bag.GetItemCount(ITEM_HERO_TICKET)), Figures(10, 2));
    EXPECT_THAT(TakeQueued(), testing::MatchesRegex("cmd5002\\?[^ ]*( cmd3002[^ ]*){10} cmdL003.*count=10"));
}

TEST_F(ItemUse, AWholeStackIsOpenedAsFarAsOneReportCarries) {
    EXPECT_EQ(bag.UseALL(Hold(ITEM_STONE_PACK, 7)), ITEM_STONE);
    EXPECT_EQ(TakeQueued(), "cmd6002?user_seq=5&stone=7000&update_key=77 cmd5003?user_seq=5&item_seq=1");
    // One pack gives 30000 gold, and a report carries at most INT32_MAX. 71582 packs make
    // 2,147,460,000 and one more would exceed it, so 28418 packs stay in the stack.
    bag.UseALL(Hold(ITEM_BIG_GOLD_PACK, 100000));
    EXPECT_EQ(TakeQueued(), "cmd6002?user_seq=5&gold=2147460000&update_key=77 " + Stack(2, 197, 28418));
}

TEST_F(Timers, UpgradesCountAllTheTimeSinceTheyWereSet) {
    // This time passes before the timers are set and must not be charged to them: after 33 ms the
    // first has 17 of its 50 left.
    clock.Advance(9000);
    StartUpgradeTimer(4, 50);
    StartUpgradeTimer(2, 60);
    g_BuildingLv[2] = kMaxBuildingLevel;
    Pass(33);
    EXPECT_EQ(g_UpgradeTimer[4], 17);
    Pass(33);
    Pass(33);
    // Both end in the same check at 66 ms and are announced in the order of the buildings, not in
    // the order they were started. The third check repeats nothing.
    EXPECT_EQ(screen.messages, (Messages{{SM_UPGRADE_DONE, 120, 2}, {SM_UPGRADE_DONE, 120, 4}}));
    // Building 2 was already at the highest level, so it is announced but rises no further.
    EXPECT_EQ(Figures(g_BuildingLv[2], g_BuildingLv[4], g_UpgradeTimer[4]), Figures(50, 2, -1));
}

TEST_F(Timers, AnUpgradeThatEndsAwayFromTheLobbyIsAnnouncedInIt) {
    // While the lobby loads, g_ProcState already names it, but the live state is still the loader.
    // A message sent then would be lost to the lobby.
    for (const bool loadingTheLobby : {false, true}) {
        SCOPED_TRACE(loadingTheLobby);
        screen.messages.clear();
        g_BuildingLv[0] = 1;
        if (loadingTheLobby) {
            g_Proc = std::make_unique<CLoadManager>();
            g_ProcState = PS_LOBBY;
        } else {
            Record(PS_BATTLE);
        }
        StartUpgradeTimer(0, 50);
        Pass(100);
        // The level rises at once. Only the announcement waits for the lobby, and the two checks
        // there give it a single time.
        EXPECT_EQ(g_BuildingLv[0], 2);
        Record(PS_LOBBY);
        EXPECT_EQ(screen.messages, Messages{});
        Pass(0), Pass(0);
        EXPECT_EQ(screen.messages, (Messages{{SM_UPGRADE_DONE, 120, 0}}));
    }
}

TEST_F(Timers, BoostsAndTheAdvertisementRunOut) {
    g_FastITem[BOOST_FOOD] = g_AdWaitTime = g_Util->GetCurTimeLong();
    Pass(900'000);
    // The wait lasts through 900 seconds exactly and ends with the next one.
    EXPECT_NE(g_AdWaitTime, 0);
    Pass(1000);
    EXPECT_EQ(g_AdWaitTime, 0);
    Pass(2699'000);
    // Despite its name, g_ItemRemainTime holds the time elapsed. The boost still runs at 3600
    // seconds and ends a second later.
    EXPECT_EQ(g_ItemRemainTime, 3600);
    EXPECT_NE(g_FastITem[BOOST_FOOD], 0);
    Pass(1000);
    EXPECT_EQ(g_FastITem[BOOST_FOOD], 0);
}

TEST_F(Timers, ProductionIsReportedEveryTenSecondsOrGatheredInBattle) {
    g_BuildGetGold = 20000, g_BuildGetWood = 1, g_BuildGetFood = 2, g_BuildGetMagicStone = 3, g_BuildGetStone = 4;
    g_FastITem[BOOST_GOLD] = g_FastITem[BOOST_ALL] = g_Util->GetCurTimeLong();
    Pass(9000);
    EXPECT_EQ(TakeQueued(), "");
    Pass(1000);
    // The two gold boosts add up and do not multiply: 20000 becomes 60000, three times the yield.
    // The other resources have just the general boost and are doubled.
    EXPECT_EQ(TakeQueued(), "cmd6002B?user_seq=5&g=60000&d=0&l=2&j=0&f=4&gm=6&s=8&uk=77&lg=0");

    Record(PS_BATTLE);
    Pass(10000), Pass(10000);
    g_bUpdateAllow = 0;
    Pass(10000);
    EXPECT_EQ(TakeQueued(), "");
    // In battle the yields collect in separate counters and queue nothing. Gold comes to 30000,
    // less than two plain yields of 20000.
    EXPECT_EQ(Figures(g_BuildGetGold2, g_BuildGetWood2, g_BuildGetStone2), Figures(30000, 2, 8));
}

TEST_F(Timers, TheCatchUpWaitsForProductionAndNeverWraps) {
    g_resouceTime = -2000005;
    Pass(0);
    // Without production there is nothing to pay out yet, so the time owed must be kept for a
    // later check.
    EXPECT_EQ(g_resouceTime, -2000005);
    g_BuildGetGold = 15000, g_BuildGetFood = 100;
    Pass(0), Pass(0);
    EXPECT_EQ(g_HttpCtrl->silent, 0);
    // 2,000,005 seconds hold 200,000 whole steps of ten, so food is 100 * 200,000. Gold would be
    // 3,000,000,000 and is held at INT32_MAX. The second check does not pay again.
    EXPECT_EQ(TakeQueued(), "cmd6002B?user_seq=5&g=2147483647&d=0&l=0&j=0&f=20000000&gm=0&s=0&uk=77&lg=1");
}

TEST_F(Timers, TheQueueIsSilentOnlyWhileNothingButBackgroundWaits) {
    g_BuildGetGold = 1;
    g_CheckTimer = 1;
    Pass(10000), Pass(10000);
    EXPECT_EQ(g_HttpCtrl->silent, 1);
    // A request of the player's own ends the silence for the whole queue, and a background report
    // added behind it must not restore it.
    g_HttpCtrl->SendBuyKey(KEY_PVP);
    EXPECT_EQ(g_HttpCtrl->silent, 0);
    Pass(10000);
    EXPECT_EQ(g_HttpCtrl->silent, 0);
    EXPECT_THAT(TakeQueued(),
                testing::MatchesRegex("cmd4004.user_seq=5 cmd4006.user_seq=5 cmdL001.user_seq=5 cmdL004.user_seq=5 "
                                      "cmd4008.user_seq=5( cmd6002B[^ ]*){2} cmd4005[^ ]* cmd6002B[^ ]*"));
}

TEST_F(Timers, TheIdleBattleEarnsByStageAndIntelligence) {
    g_bAutoPlay = 1;
    g_AutoTimer = g_Util->GetCurTimeLong();
    g_WorldIdx = 4, g_Stage = 6, g_Difficult = 2;
    Pass(25000);
    // 25 seconds hold two whole steps of ten, hence the factor 2. With no party the bonus to the
    // stage's yield is 1.
    EXPECT_EQ(Figures(g_GetAutoGold, g_GetAutoMagicStone), Figures((27 + 1) * 2, (24 + 1) * 2));

    GiveHeroes(1);
    g_UnitInfo->units[0].INT = 100;
    bag.itemData[kStaff - 1].INT = 250;
    bag.heroes[0].level = 11, bag.heroes[0].rebirth = 1;
    // Raised before the staffs are put in, since 150 of them need more room than the bag starts
    // with.
    bag.itemCapacity = kMaxItems;
    bag.EquipItem(0, Hold(kStaff, 150));
    bag.fastParty[2] = 0;
    Pass(30000'000);
    // The earnings stop after 2880 steps of ten seconds, which is eight hours, although more than
    // 30000 seconds have passed.
    EXPECT_EQ(g_GetAutoGold, (27 + 5) * 2880);
    bag.heroes[0].rebirth = INT32_MAX;
    Pass(0);
    // Even the largest rebirth count must not wrap the sum: the yield ends at 400 a step, and 400
    // * 2880 = 1,152,000.
    EXPECT_EQ(g_GetAutoMagicStone, 1152000);
}

}  // namespace
