/*
 * Checks the text protocol between client and server from the client's side. One group of tests
 * calls the send methods and compares the queued command text; the other hands canned JSON answers
 * to Receive and looks at the globals, the inventory, screen messages, popups and any follow-up
 * command. Rows are identified by sequence number on the wire but by index in the client, and much
 * of the checking concerns that translation. Steps within a test build on the state left by
 * earlier ones, so their order matters.
 */
#include <regex>

#include "battle/UnitCtrl.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "frames/share_t.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/ClientFixture.h"
#include "server/Collection.h"
#include "server/Decks.h"
#include "server/Mail.h"
#include "server/Missions.h"
#include "server/Raids.h"

using testing::HasSubstr;

namespace {

using PlayerCommands = ClientTest;

constexpr int kSword = 1;
constexpr int kHelmet = 2;
constexpr int kTwo[] = {4, 9};
constexpr int kCodes[] = {31, 32};
constexpr int kRows[] = {0, 1};

Numbers AllBalances() { return Figures(g_Gold, g_Diamond, g_Wood, g_Food, g_MagicStone, g_Stone); }

// Every value is written as a quoted string. Positions left out of the braces are zero, so
// DeckRow(4, {103}) sends 103 in g1 and 0 in g2 to g6.
std::string DeckRow(int kind, const std::array<int, 6>& deck) {
    return Format(R"({"bt":"%d","g1":"%d","g2":"%d","g3":"%d","g4":"%d","g5":"%d","g6":"%d"})", kind, deck[0], deck[1],
                  deck[2], deck[3], deck[4], deck[5])
        .c_str();
}

TEST_F(PlayerCommands, BaseAndResourceRequests) {
    // A worker of -1 is sent as sequence 0. An upgrade with status 1 leaves the level out, while
    // status 0 carries it. Research rows 0 and 2 become level_05 and level_20: (2, 3, 4) sends
    // level 4, while (0, 3, 0) has no level and sends the effect as 3 - 1 = 2. Resource kinds 0
    // and 8, research row 5 and a research call with both values zero send nothing.
    ExpectRequests({
        {[](Client c) { c.SendGetBuildInfo(); }, "cmd2001?user_seq=5"},
        {[](Client c) { c.SendUpdateBuildInfo(7, 2, 13, 27, 1, -1); },
         "cmd2002?user_seq=5&building_seq=7&building_index=2&location_x=13&location_y=27&tessarin_seq=0&building_level="
         "1"},
        {[](Client c) { c.SendDestroyBuild(7); }, "cmd2003?user_seq=5&building_seq=7"},
        {[](Client c) { c.SendUpdateBuild(3, 8, 1); }, "cmd2005?user_seq=5&building_index=3&status=1"},
        {[](Client c) { c.SendUpdateBuild(3, 8, 0); }, "cmd2005?user_seq=5&building_index=3&building_level=8&status=0"},
        {[](Client c) { c.SendUpdateResoruce(6, -30); }, "cmd6002?user_seq=5&gem=-30&update_key=77"},
        {[](Client c) { c.SendUpdateResoruce(0, 1), c.SendUpdateResoruce(8, 1); }, ""},
        {[](Client c) { c.SendResouceAll(1, 2, 3, 4, 5); },
         "cmd6002A?user_seq=5&gold=1&diamond=0&lumber=2&jewel=0&food=3&gem=4&stone=5&update_key=77"},
        {[](Client c) { c.SendResouceAll2(1, 2, 3, 4, 5, 1); },
         "cmd6002B?user_seq=5&g=1&d=0&l=2&j=0&f=3&gm=4&s=5&uk=77&lg=1"},
        {[](Client c) { c.SendUpdateResarchState(2, 3, 4); }, "cmd7002?user_seq=5&level_20_level=4"},
        {[](Client c) { c.SendUpdateResarchState(0, 3, 0); }, "cmd7002?user_seq=5&level_05_effect=2"},
        {[](Client c) { c.SendUpdateResarchState(5, 1, 1), c.SendUpdateResarchState(0, 0, 0); }, ""},
    });
}

TEST_F(PlayerCommands, CollectionAndDeckRequests) {
    GiveHeroes(2);
    // The hero points at its item by row: row 1 in the second slot is sent as item_02=13, the
    // sequence number of that item, and empty slots go out as 0.
    g_Inventory->heroes[1] = {2, 30, {-1, 1, -1, -1, -1, -1}, 1, -1, 2, 102, 0, 3};
    g_Inventory->items[0] = {61, 1, -1, 3, 0, 12, 0};
    g_Inventory->items[1] = {kHelmet, 6, 1, 1, 2, 13, 4};
    g_Inventory->itemCount = 2;
    // Sequence numbers from this one on count as new: item 13 is sent with the kind i, and item
    // 12, which lies below it, with u.
    g_Inventory->firstNewItemSeq = 13;
    g_Inventory->leaderHero = 1;
    // Hero rows are turned into sequence numbers, so row 1 goes out as 102, row 0 as 101 and -1 as
    // 0. The fourth entry is sent as 0 although it names a hero row.
    g_Inventory->fastParty = {1, -1, 0, 1};
    // Rows that hold nothing send nothing: with two heroes, hero rows 2 and -1 queue no command,
    // and neither does item row 200. A summon pairs the two arrays position by position, so
    // sequence 4 goes with code 31 and 9 with 32.
    ExpectRequests({
        {[](Client c) { c.SendGetUserList(); }, "cmd3001?user_seq=5"},
        {[](Client c) { c.SendInsertHero(1); },
         "cmd3002?user_seq=5&tessarin_seq=102&tessarin_index=2&tessarin_level=30&sale_lock=1&extra_upgrade=2&rebirth=0"
         "&item_01=0&item_02=13&item_03=0&item_04=0&item_05=0&item_06=0&fsn=3"},
        {[](Client c) { c.SendInsertHero(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12); },
         "cmd3002?user_seq=5&tessarin_seq=1&tessarin_index=2&tessarin_level=3&sale_lock=4&extra_upgrade=5&rebirth=6"
         "&item_01=7&item_02=8&item_03=9&item_04=10&item_05=11&item_06=12"},
        {[](Client c) { c.SendInsertHero(2), c.SendInsertHero(-1), c.SendInsertItem(200); }, ""},
        {[](Client c) { c.SendDeleteUnitList(kTwo, 2); }, "cmd3003A?user_seq=5&gsq_list=4,9"},
        {[](Client c) { c.SendSummon(kCodes, kTwo, 2, 0); }, "cmd3004?user_seq=5&pay=g&g1sq=4&g1ix=31&g2sq=9&g2ix=32"},
        {[](Client c) { c.SendGetSummonReward(); }, "cmd3006?user_seq=5"},
        {[](Client c) { c.SendHeroCombine(1, 2, 3, 4, 5, -6); },
         "cmd3007?user_seq=5&itm_sq=1&itm_qt=2&gd_up=3&gd_idx=4&gd_rm=5&gem=-6"},
        {[](Client c) { c.SendInsertItem2(1); },
         "cmd5002?user_seq=5&item_seq=13&item_index=2&item_level=6&combine_cnt=2&quantity=1&tessarin_seq=102&fsn=4"},
        {[](Client c) { c.SendInsertItemList(kRows, 2); },
         "cmd5002A?user_seq=5&it1sq=12&it1ix=61&it1lv=1&it1qn=3&it1cm=0&it1fs=0&g1sq=0&it1kd=u"
         "&it2sq=13&it2ix=2&it2lv=6&it2qn=1&it2cm=2&it2fs=4&g2sq=102&it2kd=i"},
        {[](Client c) { c.SendDeleteItemList(kTwo, 1); }, "cmd5004?user_seq=5&item_seq_list=4"},
        {[](Client c) { c.SendGetPartyList(7); }, "cmdA001?user_seq=5&battle_type=7"},
        {[](Client c) { c.UpdateFastParty(); },
         "cmdA002?user_seq=5&battle_type=2&tessarin_01=102&tessarin_02=0&tessarin_03=101&tessarin_04=0&tessarin_05=0&"
         "tessarin_06=0"},
        {[](Client c) { c.UpdateMainHero(); },
         "cmdA002?user_seq=5&battle_type=4&tessarin_01=102&tessarin_02=2&tessarin_03=0&tessarin_04=0&tessarin_05=0&"
         "tessarin_06=0"},
        {[](Client c) { c.SendGetDetailPartyInfo(7, 44); }, "cmdB002?user_seq=44&battle_type=7"},
        {[](Client c) { c.SendUpdateDetailParytyInfo(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16); },
         "cmdB003?user_seq=5&battle_type=1&tessarin_index=2&slot=3&lv=4&forces=5&skill_01=6&atk=7&def=8&critical=9"
         "&defence=10&spd=11&resist=12&hp=13&directatk=14&ints=15&avoid=16"},
    });
}

TEST_F(PlayerCommands, BattleMailAndMissionRequests) {
    g_Achiev[3].code = ACH_SUMMON;
    // Several commands from one case are compared as one text with a space between them. Battle
    // type 2 adds a start time that type 1 lacks, and buying key 4 sends nothing. Mail text is
    // percent-encoded, so the & in the contents can't be taken for a field separator.
    ExpectRequests({
        {[](Client c) { c.SendCheckBattle(2); }, "cmd4001?user_seq=5&battle_type=2"},
        {[](Client c) { c.SendStartBattle(1, 23, 3); }, "cmd4002?user_seq=5&battle_type=1&stage=23&difficulty=3"},
        {[](Client c) { c.SendStartBattle(2, 203, 1); },
         "cmd4002?user_seq=5&battle_type=2&stage=203&difficulty=1&battle_start_time=1"},
        {[](Client c) { c.SendEndBattle(8, 1); }, "cmd4003?user_seq=5&battle_seq=8&battle_kind=1"},
        {[](Client c) { c.SendBuyKey(1), c.SendBuyKey(2), c.SendBuyKey(3), c.SendBuyKey(4); },
         "cmd4005?user_seq=5&fb_lt=1 cmd4005?user_seq=5&ab_lt=1 cmd4005?user_seq=5&av_lt=1"},
        {[](Client c) { c.SendUseDuengenKey(2); }, "cmd4007?user_seq=5&dungeon_type=2"},
        {[](Client c) { c.SendUpdateHeroDuengState(3, 40); }, "cmd4009?user_seq=5&gidx=3&cnt=40"},
        {[](Client c) { c.SendHeroDuengStart(3); }, "cmd4010?user_seq=5&counts=3&rch=2"},
        {[](Client c) { c.SendGetKeyInfo(), c.SendCheckAchieve2(); }, "cmd4011?user_seq=5 cmdJ005?user_seq=5"},
        {[](Client c) { c.SendGetMailList(); }, "cmdH001?user_seq=5"},
        {[](Client c) { c.SendSendMail(9, 1, "a b", "c&", 94, 6, 7, 8); },
         "cmdH002?sender=5&recipient=9&mail_type=1&title=a%20b&contents=c%26&reward_index=94&amount=8"},
        {[](Client c) { c.SendMailConfirm(6); }, "cmdH003?user_seq=5&mail_seq=6&status=1"},
        {[](Client c) { c.SendDeleteMail(6); }, "cmdH004?user_seq=5&mail_seq=6"},
        {[](Client c) { c.SetAchieve(11, 2), c.SetAchieve(12, 1); }, "cmdL003?user_seq=5&achievement_code=11&count=2"},
        {[](Client c) { c.SendGetAchieve(11); }, "cmdL005?user_seq=5&achievement_code=11"},
    });
}

TEST_F(PlayerCommands, ALongListIsSplitInOrder) {
    std::vector<int> seqs;
    std::string expected;
    // Seven digits and a comma for each of 200 numbers make 1,600 characters, long enough to need
    // the two commands expected below.
    for (int seq = 1000000; seq < 1000200; ++seq) {
        seqs.push_back(seq);
        expected += std::to_string(seq) + ",";
    }
    g_HttpCtrl->SendDeleteUnitList(seqs.data(), 200);
    const Lines lines = AnswerAll();
    std::string sent;
    for (const std::string& line : lines) sent += line.substr(line.rfind('=') + 1) + ",";
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_EQ(sent, expected);

    // A batch of rows goes out the same way, each part numbering its items from 1.
    std::vector<int> rows;
    expected.clear();
    for (int row = 0; row < 20; ++row) {
        g_Inventory->items[row] = {
            .itemCode = 61, .level = 1, .wearer = -1, .quantity = 2000000000, .seq = 2000000000 + row};
        rows.push_back(row);
        // Ten rows go into each command and the numbering starts again, so row 9 is it10sq and row
        // 10 is it1sq.
        expected += Format("it%dsq=%d&", row % 10 + 1, 2000000000 + row).c_str();
    }
    g_Inventory->itemCount = 20;
    g_HttpCtrl->SendInsertItemList(rows.data(), 20);
    const std::string batch = TakeQueued();
    const std::regex itemSeq("it[0-9]+sq=[0-9]+&");
    sent.clear();
    for (auto found = std::sregex_iterator(batch.begin(), batch.end(), itemSeq); found != std::sregex_iterator();
         ++found) {
        sent += found->str();
    }
    EXPECT_EQ(std::count(batch.begin(), batch.end(), ' '), 1) << "two commands";
    EXPECT_EQ(sent, expected);
}

TEST_F(PlayerCommands, APartyGoesOutWithItsStats) {
    GiveHeroes(2);
    g_UserForces = 3;
    g_Inventory->InsertSkill(SKILL_ITEM_BASE + 81);
    g_Inventory->EquipItem(1, 0);
    // Anything queued while the skill was added and equipped is dropped here, so that AnswerAll
    // returns just the two commands of the party.
    TakeQueued();
    g_RaidPartyList[RAID_GUILD][1] = 1;
    g_HttpCtrl->SendUpdateRaidParty(RAID_GUILD);
    const Lines lines = AnswerAll();
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_THAT(lines[0], HasSubstr("cmdA002?user_seq=5&battle_type=13&tessarin_01=0&tessarin_02=102&tessarin_03=0"));
    const CUnitCtrl& stats = *g_UnitCtrl;
    // An empty slot still sends its whole block, with zeros except for the slot number and the
    // forces. The filled slot is compared with what g_UnitCtrl computes for hero row 1, so no
    // balance figures are fixed here.
    EXPECT_THAT(lines[1],
                testing::StartsWith(Format("cmdB003B?user_seq=5&bt=13&gdx1=0&slt1=1&frc1=3&sk1_1=0&at1=0&df1=0&cr1=0&"
                                           "dn1=0&sp1=0&rs1=0&hp1=0&drt1=0&it1=0&av1=0"
                                           "&gdx2=2&slt2=2&frc2=3&sk1_2=1081&at2=%d&df2=%d&cr2=%d&dn2=%d&sp2=%d&rs2=%d&"
                                           "hp2=%d&drt2=%d&it2=%d&av2=%d&gdx3=0",
                                           stats.GetTotalAtk2(1), stats.GetTotalDef2(1), stats.GetTotalCri2(1),
                                           stats.GetTotalGuard2(1), stats.GetTotalSPD2(1), stats.GetTotalRegist2(1),
                                           stats.GetTotalHP2(1), stats.GetTotalDirectAtk2(1), stats.GetTotalINT2(1),
                                           stats.GetTotatlAvoid2(1))
                                        .c_str()));
    EXPECT_THAT(lines[1], testing::EndsWith("&av6=0"));
    EXPECT_EQ(g_UpdatePvp, 1);
}

TEST_F(PlayerCommands, BuildingsArriveOneAtATime) {
    GiveHeroes(3);
    g_resouceTime = 125;
    std::vector<Numbers> seen;
    // Each building passes through the one g_BuildNetKey, so its values have to be copied during
    // the message, before the next row overwrites them.
    screen.onMessage = [&](const Mess& mess) {
        const _BUILDNETDATA& b = g_BuildNetKey;
        seen.push_back(Figures(mess.type, b.buildingIndex, b.buildingSeq, b.worker, b.locationX, b.locationY));
    };
    Receive("CMD2001",
            Success("list", R"([{"building_index":"2","building_seq":"9","tessarin_seq":"103","location_x":"13",)"
                            R"("location_y":"27"},{"building_index":"3","building_seq":"2","tessarin_seq":"50"}])"));
    // Worker 103 is the hero in row 2. No hero has number 50, so that worker becomes -1, and the
    // missing locations are read as 0.
    EXPECT_EQ(seen,
              (std::vector<Numbers>{{SM_BUILDING_RECORD, 2, 9, 2, 13, 27}, {SM_BUILDING_RECORD, 3, 2, -1, 0, 0}}));
    // The next number is one above the highest seen, 9 + 1, although the row with 2 came last. An
    // empty list leaves it alone, and each of these two answers turns the sign of g_resouceTime.
    EXPECT_EQ(Figures(g_BuildSeq, g_resouceTime), Figures(10, -125));
    Receive("CMD2001", Success("list", "[]"));
    EXPECT_EQ(Figures(g_BuildSeq, g_resouceTime), Figures(10, 125));

    // The same answer confirms both a move and a new building. With the flag set it is a move,
    // which clears the flag and uses up no number; the second answer, without the flag, raises the
    // next number to 11.
    g_BuildMove = 1;
    Receive("CMD2002", kSuccess);
    EXPECT_EQ(Figures(g_BuildSeq, g_BuildMove), Figures(10, 0));
    Receive("CMD2002", kSuccess);
    EXPECT_EQ(g_BuildSeq, 11);
}

TEST_F(PlayerCommands, UpgradesGoOnOrFinishWhileThePlayerIsAway) {
    // With the clock at 00:10, level 3 begun at 00:06 has 11 of 15 minutes left, or 660000 ms.
    // Level 9 counts across midnight, with 15 of 60 minutes gone. Level 1 is finished after five
    // minutes, so the building goes to 2 and the timer to -1. Level 0 is treated as 1, and 73 is
    // held at 50, where a finished upgrade adds nothing.
    const struct {
        int level;
        const char* began;
        int levelAfter;
        int64_t left;
    } kCases[] = {
        {3, "2025-06-01 00:06:00", 3, 660000}, {3, "2025-06-01 00:10:00", 3, 900000},
        {1, "2025-06-01 00:05:00", 2, -1},     {0, "", 2, -1},
        {73, "2025-05-01 00:00:00", 50, -1},   {9, "2025-05-31 23:55:00", 9, 2700000},
    };
    ASSERT_TRUE(clock.SetLocalTime("2025-06-01 00:10:00"));
    for (const auto& test : kCases) {
        Receive("CMD2004", Format(R"({"result":"1","list":[{"building_index":"20"},{"building_index":"0",)"
                                  R"("building_level":"%d","status":"1","levelup_time":"%s"}]})",
                                  test.level, test.began));
        // The player's level comes from the level in the answer, held to 1 to 50, and not from the
        // one reached here: level 1 ends with building level 2 and player level 1.
        EXPECT_EQ(Figures(g_BuildingLv[0], g_UpgradeTimer[0], g_UserLv),
                  Figures(test.levelAfter, test.left, std::clamp(test.level, 1, 50)))
            << test.began;
        const auto report = Format("cmd2005?user_seq=5&building_index=0&building_level=%d&status=0", test.levelAfter);
        EXPECT_EQ(TakeQueued(), test.left < 0 ? report.c_str() : "");
    }
}

TEST_F(PlayerCommands, AnswersOverwriteTheBalances) {
    Receive("CMD6001",
            R"({"result":"1","gold":"1","diamond":"2","lumber":"3","food":"4","gem":"5","stone":"6","lp":"70"})");
    EXPECT_EQ(AllBalances(), Figures(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(g_resouceTime, 70);
    // The balance is taken over even with result 0, while jewel matches none of the six and
    // changes nothing.
    Receive("CMD6002", R"({"result":"0","resource":"lumber","balance":"350"})");
    Receive("CMD6002", R"({"result":"1","resource":"jewel","balance":"9"})");
    EXPECT_EQ(AllBalances(), Figures(1, 2, 350, 4, 5, 6));
    // This answer leaves the diamonds at 2 although 12 was sent, and the missing gem sets the
    // magic stone to 0.
    Receive("CMD6002B", Success("resource", R"({"gold":"11","diamond":"12","lumber":"13","food":"14","stone":"16"})"));
    EXPECT_EQ(AllBalances(), Figures(11, 2, 13, 14, 0, 16));
    for (const char* name : {"CMD6002", "CMD6002A", "CMD6002B"}) {
        EXPECT_TRUE(Receive(name, R"({"result":"101"})"));
        EXPECT_EQ(Figures(TopKind(), g_PopupCtrl->top), Figures(PK_FATAL, 1)) << name;
    }

    Receive("CMD7001", Success("skill", R"({"level_05_level":"7","level_20_level":"0","level_30_effect":"2"})"));
    EXPECT_EQ(g_AttrLv, (std::array{7, 1, 1, 1, 1}));
    EXPECT_EQ(g_AttSelect, (std::array{0, 0, 0, 2, 0}));
}

TEST_F(PlayerCommands, TheListsTurnSequenceNumbersIntoIndexes) {
    // Heroes have to arrive before items, because an item finds its wearer by the hero's number.
    // Hero 7 lies in row 1, so gnsq 7 becomes wearer 1. Both swords claim the same slot and the
    // later one, item 15 in row 1, keeps it.
    Receive("CMD3001A",
            Success("list", R"([{"g_sq":"3","g_id":"8","g_lv":"75","ex_up":"1","sl_lk":"1","rbth":"4","fsn":"5"},)"
                            R"({"g_sq":"7","g_id":"1","g_lv":"9","it_1":"15","it_2":"99"}])"));
    // Item 40 has code 0 and gets no row, yet its number still counts, so the next item number is
    // 41.
    Receive("CMD5001A",
            Success("list", R"([{"itsq":"40","itix":"0"},{"itsq":"14","itix":"1","gnsq":"7"},)"
                            R"({"itsq":"15","itix":"1","itlv":"2","qn":"1","cmb":"3","fsn":"4","gnsq":"7"}])"));
    const CInventory& bag = *g_Inventory;
    EXPECT_EQ(Figures(bag.heroCount, bag.nextHeroSeq, bag.itemCount, bag.nextItemSeq), Figures(2, 8, 2, 41));
    const _INVENHERO& wolf = bag.heroes[0];  // of grade 2
    EXPECT_EQ(Figures(wolf.level, wolf.saleLock, wolf.rebirth, wolf.fusion), Figures(70, 1, 4, 5));
    EXPECT_EQ(bag.heroes[1].equip, (Party{1, -1, -1, -1, -1, -1}));
    const _INVENITEM& worn = bag.items[1];
    EXPECT_EQ(Figures(worn.itemCode, worn.level, worn.combine, worn.fsn, worn.wearer), Figures(kSword, 2, 3, 4, 1));
    EXPECT_EQ(bag.items[0].wearer, -1) << "the sword that was displaced";

    // Rows past the 200th are dropped, but their numbers are still read, so the next item number
    // is 230 + 1.
    Receive("CMD5001A", Success("list", ListOf(230, R"({"itsq":"#","itix":"1"})")));
    EXPECT_EQ(Figures(bag.itemCount, bag.nextItemSeq), Figures(200, 231));
    Receive("CMD3001A", Success("list", "[]"));
    EXPECT_EQ(Figures(bag.heroCount, bag.nextHeroSeq), Figures(0, 2));
}

TEST_F(PlayerCommands, SummonPointsAndTheirReward) {
    // At 200 points the message carries 1, at 199 it carries 0. screen.messages holds just what
    // the latest answer sent.
    Receive("CMD3004", Success("pt", R"("200")"));
    EXPECT_EQ(screen.messages, (Messages{{SM_SUMMON_POINTS, 1}}));
    Receive("CMD3006", R"({"result":"1","pt":"199","rw_ix":"71","rw_ct":"2"})");
    EXPECT_EQ(screen.messages, (Messages{{SM_SUMMON_POINTS, 0}}));
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share_t::kReward, 71, 2));
    EXPECT_EQ(Figures(g_SummonPt, g_Inventory->GetItemCount(71)), Figures(199, 2));
    // Code 999 brings neither a popup nor a new row, but the points in the answer are still taken
    // over.
    Receive("CMD3006", R"({"result":"1","pt":"0","rw_ix":"999","rw_ct":"3"})");
    EXPECT_EQ(Figures(g_SummonPt, TopKind(), g_Inventory->itemCount), Figures(0, -1, 1));
    EXPECT_EQ(screen.messages, (Messages{{SM_SUMMON_POINTS, 0}}));
}

TEST_F(PlayerCommands, DecksRestorePartiesAndStoredValues) {
    GiveHeroes(4);
    // Row 0 in each slot makes the three outcomes distinct: 104 is found in row 3, 0 empties its
    // slot, and the unknown 999 leaves the old 0 standing.
    g_Inventory->party = {0, 0, 0, 0, 0, 0};
    std::string rows = DeckRow(12, {});
    for (const std::string& row : {DeckRow(1, {104, 0, 999}), DeckRow(2, {102, 103, 0, 104}), DeckRow(4, {103}),
                                   DeckRow(7, {0, 102}), DeckRow(8, {9}), DeckRow(9, {2, 116, 4, 1, 10, 1230}),
                                   DeckRow(9, {7, 1}), DeckRow(10, {1, 116, 4, 1, 10, 1231}), DeckRow(11, {40}),
                                   DeckRow(13, {}), DeckRow(14, {101}), DeckRow(15, {101})}) {
        rows += "," + row;
    }
    Receive("CMDA001B", Success("decks", "[" + rows + "]"));
    EXPECT_EQ(g_Inventory->party, (Party{3, -1, 0, -1, -1, -1}));
    EXPECT_EQ(g_Inventory->fastParty, (std::array{1, 2, -1, -1}));
    EXPECT_EQ(g_RaidPartyList, (std::array{kEmptyParty, Party{-1, 1, -1, -1, -1, -1}, Party{0, -1, -1, -1, -1, -1}}));
    // A stored time is spread over the numbers as year less 1900, month from 0, day, hour and
    // seconds within the hour: 116, 4, 1, 10, 1230 is 2016-05-01 10:20:30. The first number is the
    // slot counted from 1, so 2 fills index 1, while 7 lies past the six slots and is ignored.
    EXPECT_EQ(g_FastITem, (std::array<int64_t, 6>{0, -676411666}));
    EXPECT_EQ(Figures(g_Inventory->leaderHero, g_AreaLevel, g_AdWaitTime, g_InfinityFloor),
              Figures(2, 3, -676411665, 31));
    Receive("CMDA001", R"({"result":"1","battle_type":"11","tessarin_01":"6"})");
    EXPECT_EQ(g_InfinityFloor, 6);
}

TEST_F(PlayerCommands, ClearedStagesOpenTheCampaign) {
    // The deck holds the number of stages cleared at each difficulty, and one more is open. 25
    // cleared opens 26, which is world 3, stage 6, with ten stages to a world. From 79 on the next
    // difficulty opens too and the player is moved there. 5000 is held to 100 open stages, and -50
    // opens none.
    const struct {
        std::array<int, 6> deck;
        Numbers position;  // world, stage, difficulty
        Numbers open;      // stages of each difficulty
    } kCases[] = {
        {{0, 0, 0}, {1, 1, 0}, {1, 0, 0}},     {{25, 0, 0}, {3, 6, 0}, {26, 0, 0}},
        {{79, 0, 0}, {1, 1, 1}, {80, 1, 0}},   {{80, 5, 0}, {1, 6, 1}, {81, 6, 0}},
        {{80, 80, 0}, {1, 1, 2}, {81, 81, 1}}, {{5000, 3, -50}, {1, 4, 1}, {100, 4, 0}},
    };
    for (const auto& test : kCases) {
        g_ClearStage = {};
        Receive("CMDA001B", Success("decks", "[" + DeckRow(5, test.deck) + "]"));
        Numbers open;
        for (const auto& stages : g_ClearStage) open.push_back(std::count(stages.begin(), stages.end(), 1));
        EXPECT_EQ(Figures(g_WorldIdx, g_Stage, g_Difficult), test.position) << test.deck[0];
        EXPECT_EQ(open, test.open) << test.deck[0];
    }
}

TEST_F(PlayerCommands, AnOpponentsPartyStartsTheBattle) {
    // Slots count from 1, so slot 3 fills index 2, and level 0 becomes 1. Slot 7 lies past the
    // party. The code 65543 is 65536 + 7 and would pass as hero 7 if cut to 16 bits; index 0 has
    // to stay empty instead.
    const std::string answer =
        Success("tessarins",
                R"([{"slot":"3","tessarin_index":"7","hp":"1","atk":"2","def":"3","spd":"4","ints":"5","avoid":"6",)"
                R"("defence":"7","critical":"8","directatk":"9","resist":"10","lv":"0","skill_01":"1081"},)"
                R"({"slot":"7","tessarin_index":"7"},{"slot":"1","tessarin_index":"65543"}])");
    // With BS_PVP the answer just reports the rival's deck and leaves NextState alone; the same
    // answer under BS_FRIEND moves straight to PS_BATTLE.
    g_BattleState = BS_PVP;
    Receive("CMDB002", answer);
    const _UNITINFO& u = g_OppBattleInfo[2];
    EXPECT_EQ(Figures(u.HP, u.ATK, u.DEF, u.SPD, u.INT, u.Avoid, u.Guard, u.Cri, u.DirectAtk, u.Regist),
              Figures(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(Figures(u.code, u.level, u.skills[4], g_OppBattleInfo[0].code, NextState),
              Figures(7, 1, 1081, 0, PS_NONE));
    EXPECT_EQ(screen.messages, Messages{{SM_PVP_RIVAL_DECK}});
    g_BattleState = BS_FRIEND;
    Receive("CMDB002", answer);
    EXPECT_EQ(NextState, PS_BATTLE);
}

TEST_F(PlayerCommands, TheLobbyStateCarriesEveryCounter) {
    const auto counters = [] {
        return Figures(g_HeroRechargeCnt, g_AreaKey, g_PvpKey, g_DungeonKey, g_InfinityKey, g_MemoryKey, g_DiceKey,
                       g_HeroPiece[99], g_PersonRaidCount, g_GuildRaidCount, g_AreaRaidCount, g_GuildRaidScore);
    };
    // Dungeon plays arrive as counts used and are stored as what is left: three infinity plays
    // against two allowed give -1, and no memory plays leave all 10. The guild score needs more
    // than 32 bits.
    const Numbers expected{3, 4, 5, 6, -1, 10, 1, 42, 2, 1, 0, 5000000000};
    Receive(
        "CMD4011",
        R"({"result":"0","fr_ct":"3","bt_st":[{"bt":"2","st":"103","bst":"2016-05-01 10:20:30"},)"
        R"({"bt":"1","st":"55","bst":"2017-01-01 00:00:00"}],"ky_ct":{"fb_lt":"4","ab_lt":"5","av_lt":"6"},)"
        R"("dgn":{"if_pd":"3","mr_pd":"0","dc_pd":"1"},"frag":[{"gidx":"100","cnt":"42"},{"gidx":"101","cnt":"1"}],)"
        R"("raid":{"id_ct":"2","gd_ct":"1","fc_ct":"0","gd_pt":"5000000000"}})");
    EXPECT_EQ(counters(), expected);
    EXPECT_EQ(Figures(g_AutoWorldIdx, g_AutoStage, g_AutoTimer, g_bAutoPlay), Figures(1, 3, -676411666, 1));
    EXPECT_EQ(screen.messages, Messages{});

    // A bare refusal changes nothing, and still returns from the hero dungeon.
    g_BattleState = BS_HERO_DUNGEON;
    Receive("CMD4011", R"({"result":"0"})");
    EXPECT_EQ(counters(), expected);
    EXPECT_EQ(screen.messages, Messages{{SM_HERO_DUNGEON_STATE}});
    EXPECT_EQ(g_BattleState, BS_CAMPAIGN);
}

// The day's poll may answer between the start of a trial and its battle, or during the battle: it stays a trial.
TEST_F(PlayerCommands, TheHeroDungeonStateLeavesItsBattleAlone) {
    // At both moments BS_HERO_DUNGEON has to stay and no message may go out, yet the fragments in
    // the answer are still stored.
    for (const auto& [current, next] : {std::pair{PS_LOBBY, PS_BATTLE}, {PS_BATTLE, PS_NONE}}) {
        SCOPED_TRACE(current);
        Record(current);
        NextState = next;
        g_BattleState = BS_HERO_DUNGEON;
        Receive("CMD4008", R"({"result":"1","counts":"2","data":[{"gidx":"1","cnt":"30"}]})");
        EXPECT_EQ(Figures(g_BattleState, g_HeroPiece[0]), Figures(BS_HERO_DUNGEON, 30));
        EXPECT_EQ(screen.messages, Messages{});
    }
    NextState = PS_NONE;
}

TEST_F(PlayerCommands, KeysAndPlays) {
    g_Diamond = 50;
    Receive("CMD4005", Success("limit", R"({"fb_lt":"1","ab_lt":"2","av_lt":"3"})"));
    EXPECT_EQ(Figures(g_AreaKey, g_PvpKey, g_DungeonKey, g_Diamond), Figures(1, 2, 3, 50));
    Receive("CMD4005", Success("diamond", R"("0")"));
    Receive("CMD4005", R"({"result":"2","diamond":"9"})");
    EXPECT_EQ(Figures(g_Diamond, TopKind()), Figures(0, PK_NOTICE));

    Receive("CMD4002", R"({"result":"1","battle_type":"1","av_lt":"199"})");
    Receive("CMD4002", R"({"result":"1","battle_type":"2"})");
    EXPECT_EQ(Figures(g_DungeonKey, g_AutoTimer), Figures(199, g_Util->GetCurTimeLong()));

    // Two infinity plays less one gives 1. The next answer states the remaining memory plays
    // directly as 5. The refused one changes no count but still clears g_EnterWait.
    Receive("CMD4006", Success("data", R"({"infinite_played":"1","memory_played":"4","dice_played":"2"})"));
    Receive("CMD4007", R"({"result":"1","dungeon_type":"1","left_limit":"5"})");
    g_EnterWait = 1;
    Receive("CMD4007", R"({"result":"2","dungeon_type":"0","left_limit":"9"})");
    EXPECT_EQ(Figures(g_InfinityKey, g_MemoryKey, g_DiceKey, g_EnterWait), Figures(1, 5, 0, 0));
    Receive("CMD4008", R"({"result":"1","counts":"2","data":[{"gidx":"1","cnt":"30"}]})");
    EXPECT_EQ(Figures(g_HeroRechargeCnt, g_HeroPiece[0]), Figures(2, 30));
}

TEST_F(PlayerCommands, OnlyRewardMailHasContent) {
    // Mail of type 2 takes a row, but its title is left empty and its status of 0 doesn't raise
    // g_NewMail. With reward index 0 the resource names the reward, and jewel becomes item 92. The
    // brackets in the title and contents must not end the JSON list early.
    Receive("CMDH001",
            Success("mails", R"([{"mail_seq":"8","mail_type":"2","title":"no","status":"0"},)"
                             R"({"mail_seq":"9","mail_type":"1","reward_index":"0","resource":"jewel","amount":"5",)"
                             R"("title":"[선물]","sent_time":"today","contents":"}],{","status":"1"}])"));
    EXPECT_EQ(Figures(g_MailCnt, g_NewMail, g_Mail[0].mailSeq, g_Mail[1].rewardItem, g_Mail[1].amount),
              Figures(2, 0, 8, 92, 5));
    EXPECT_EQ((Lines{g_Mail[0].title.c_str(), g_Mail[1].title.c_str(), g_Mail[1].sentTime.c_str(),
                     g_Mail[1].contents.c_str()}),
              (Lines{"", "[선물]", "today", "}],{"}));
    Receive("CMDH001", Success("mails", ListOf(60, R"({"mail_seq":"#","mail_type":"1","status":"0"})")));
    EXPECT_EQ(Figures(g_MailCnt, g_NewMail, g_Mail[49].mailSeq), Figures(50, 1, 50));
    EXPECT_EQ(screen.messages, Messages(50, {SM_MAIL_LIST}));
}

TEST_F(PlayerCommands, TheDailyRewardIsClaimedWhenItIsDue) {
    const std::string days = ListOf(7, R"({"day_seq":"#"})");
    // Day 8 is past the seven days listed, so nothing is claimed. Day 3 queues the claim, and its
    // reward, item 94, is credited as gold through a further command.
    Receive("CMDL001", R"({"result":"1","count":"8","data":)" + days + "}");
    EXPECT_EQ(TakeQueued(), "");
    Receive("CMDL001", R"({"result":"1","count":"3","data":)" + days + "}");
    EXPECT_EQ(g_ShowDaily, 3);
    EXPECT_EQ(TakeQueued(), "cmdL002?user_seq=5");
    Receive("CMDL002", R"({"result":"1","reward_index":"94","reward_quantity":"500"})");
    EXPECT_EQ(TakeQueued(), "cmd6002?user_seq=5&gold=500&update_key=77");
    EXPECT_EQ(TopPopup(), Figures(PK_NOTICE, share_t::kReward, 94, 500));
    Receive("CMDL002", R"({"result":"1","reward_index":"999","reward_quantity":"500"})");
    EXPECT_EQ(Figures(TopKind(), g_Inventory->itemCount), Figures(-1, 0));
    EXPECT_EQ(TakeQueued(), "");
}

TEST_F(PlayerCommands, MissionsKeepTwelveRowsAndTheirProgress) {
    // Fourteen rows are sent and twelve kept, so code 12 is the last. The amount of 70000 is held
    // to 32767 instead of wrapping to 4464.
    const std::string list =
        ListOf(14, R"({"achievement_code":"#","complete_count":"1","complete_goal":"3",)"
                   R"("reward_index":"94","reward_quantity":"70000","comment":"Win #","status":"0"})");
    Receive("CMDJ005", R"({"result":"1","new_mail":"1","achieve":)" + list + "}");
    Receive("CMDL003", R"({"result":"1","achievement_code":"12","complete_count":"3","status":"1"})");
    const _ACHIEVDATA& last = g_Achiev[11];
    EXPECT_EQ(Figures(last.code, last.progress, last.goal, last.status, last.rewardItem, last.rewardAmount, g_NewMail),
              Figures(12, 3, 3, 1, 94, 32767, 1));
    EXPECT_EQ(last.comment, "Win 12");
    Receive("CMDL005", kSuccess);
    EXPECT_EQ(screen.messages, Messages{{SM_ACHIEVE_PAID}});
    // The reference looks into g_Achiev itself, so it shows that an empty list clears the rows of
    // the earlier one.
    Receive("CMDL004", Success("list", "[]"));
    EXPECT_EQ(last.code, 0);
}

}  // namespace
