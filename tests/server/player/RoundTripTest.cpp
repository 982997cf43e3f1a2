#include "core/Timers.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/Collection.h"
#include "server/Decks.h"
#include "server/Mail.h"
#include "server/Missions.h"
#include "server/ServedFixture.h"

namespace {

using RoundTrip = ServedTest;

std::vector<Numbers> PlayerState() {
    const CInventory& bag = *g_Inventory;
    std::vector<Numbers> state;
    const auto add = [&](const auto& table) { state.emplace_back(table.begin(), table.end()); };
    for (const _INVENHERO& h : bag.heroes) {
        state.push_back(Figures(h.seq, h.unitCode, h.level, h.saleLock, h.rebirth, h.extraUpgrade, h.fusion));
        add(h.equip);
    }
    for (const _INVENITEM& i : bag.items) {
        state.push_back(Figures(i.seq, i.itemCode, i.level, i.wearer, i.quantity, i.combine, i.fsn));
    }
    add(bag.party), add(bag.fastParty), add(g_PvpPartyList), add(g_RaidPartyList[1]), add(g_FastITem);
    add(g_BuildingLv), add(g_AttrLv), add(g_AttSelect);
    state.push_back(Figures(bag.heroCount, bag.itemCount, bag.heroCapacity, bag.itemCapacity, bag.leaderHero));
    state.push_back(Figures(g_Gold, g_Diamond, g_Wood, g_Food, g_MagicStone, g_Stone, g_SummonPt, g_UserForces));
    return state;
}

TEST_F(RoundTrip, AFullCollectionIsTheSameAfterANewLogin) {
    const Player player{.faction = 3};
    Register(player);
    LogIn(player);
    CInventory& bag = *g_Inventory;
    Client client = *g_HttpCtrl;
    bag.heroCapacity = bag.itemCapacity = 200;
    client.SendUpdateMainInfo(1, g_UserForces, 200, 200);
    for (const int code : {ITEM_GOLD_BOOST, ITEM_BIG_FOOD_PACK, ITEM_GEAR_BOX, ITEM_HERO_TICKET})
        bag.InsertItem(code, 12);
    bag.Use(0), bag.Use10(2), bag.Use10(3), bag.UseALL(1);
    const int summoned[] = {5, 6, 7};
    bag.InsertUnit2(summoned, 3, 1);
    bag.InsertSkill(SKILL_ITEM_BASE + g_UnitInfo->passive[0]);
    const int book = bag.itemCount - 1;
    Flush();

    // Some come and go again, singly and by list.
    const int soldHeroes[] = {bag.HeroSeq(2), bag.HeroSeq(3)};
    client.SendDeleteUnitList(soldHeroes, 2);
    client.SendDeleteHero(bag.HeroSeq(1));
    bag.DeleteUnit(3), bag.DeleteUnit(2), bag.DeleteUnit(1);
    const int soldItem = bag.ItemSeq(bag.InsertItem(1, 1));
    client.SendDeleteItemList(&soldItem, 1);
    bag.DeleteItem2(bag.itemCount - 1);
    Flush();

    while (bag.HasHeroRoom()) bag.InsertUnit(1 + bag.heroCount % 152, true);
    Flush();
    while (bag.HasItemRoom()) bag.InsertItem(1 + bag.itemCount % 60, 1);
    Flush();
    bag.heroes[199] = {150, 77, bag.heroes[199].equip, 1, 3, 2, bag.heroes[199].seq, 0, 4};
    bag.items[199].level = 9, bag.items[199].combine = 2, bag.items[199].fsn = 1;
    client.SendInsertItem2(199);
    for (int item = 188; item < 200; ++item) bag.EquipItem(199, item);  // the later ones displace the earlier
    bag.EquipItem(199, book);
    client.SendInsertHero(199);

    bag.party = {199, -1, 7, 0, -1, 42};
    bag.fastParty = {3, 4, -1, -1};
    bag.leaderHero = 199;
    g_PvpPartyList[5] = g_RaidPartyList[1][0] = 100;
    client.UpdateMainParty(), client.UpdateFastParty(), client.UpdateMainHero();
    client.SendUpdatePvpParty(), client.SendUpdateRaidParty(1);
    client.SendResouceAll(1, 2, 3, 4, 5), client.SendResouceAll2(10, 20, 30, 40, 50, 0);
    client.SendUpdateResoruce(RES_DIAMOND, 7);
    client.SendUpdateResarchState(2, 0, g_AttrLv[2] = 4);
    client.SendUpdateResarchState(4, (g_AttSelect[4] = 2) + 1, 0);
    client.SendUpdateBuildInfo(1, BK_MINE, 15, 30, 1, -1), client.SendDestroyBuild(1);
    client.SendUpdateBuildInfo(2, BK_FARM, 13, 27, 1, bag.HeroSeq(150));
    client.SendUpdateBuild(BK_FARM - 1, g_BuildingLv[BK_FARM - 1] = 6, 0);
    client.SendUpdateBuild(BK_FARM - 1, 6, 1);
    Flush();
    ASSERT_EQ(Figures(bag.heroCount, bag.itemCount, g_Food, g_SummonPt), Figures(200, 200, 360033, 15));
    ASSERT_NE(g_FastITem[BOOST_GOLD], 0) << "the boost runs";
    const std::vector<Numbers> before = PlayerState();

    Skip(600);
    LogIn(player);
    const std::vector<Numbers> after = PlayerState();
    for (size_t row = 0; row < before.size(); ++row) EXPECT_EQ(after[row], before[row]) << row;
    EXPECT_THAT(g_UpgradeTimer[BK_FARM - 1], testing::AllOf(testing::Le(1200000), testing::Gt(1180000)));
    g_HttpCtrl->SendGetBuildInfo();
    Flush();
    const _BUILDNETDATA& farm = g_BuildNetKey;
    EXPECT_EQ(Figures(farm.buildingIndex, farm.locationX, farm.locationY, farm.worker, g_BuildSeq),
              Figures(BK_FARM, 13, 27, 150, 3));
    EXPECT_LE(g_resouceTime, -600);
}

TEST_F(RoundTrip, TheDaysCountersComeBackAsTheyWereSpent) {
    const Player player{.balances = {.diamond = 100}};
    Register(player);
    LogIn(player);
    Client client = *g_HttpCtrl;
    client.SendStartBattle(RB_CAMPAIGN, 11, 1), client.SendStartBattle(RB_CAMPAIGN, 11, 1),
        client.SendBuyKey(KEY_DUNGEON);
    client.SendStartBattle(RB_AUTO, 203, 1);
    client.SendUseDuengenKey(DUNGEON_MEMORY), client.SendUseDuengenKey(DUNGEON_DICE);
    client.SendHeroDuengStart(1), client.SendUpdateHeroDuengState(3, 40);
    Flush();
    EXPECT_EQ(Figures(g_DungeonKey, g_Diamond, g_MemoryKey, g_DiceKey), Figures(199, 95, 9, 1));
    const int64_t autoStart = g_AutoTimer;
    const auto counters = [] {
        return Figures(g_DungeonKey, g_InfinityKey, g_MemoryKey, g_DiceKey, g_HeroRechargeCnt, g_HeroPiece[2]);
    };

    LogIn(player);
    g_HttpCtrl->SendGetKeyInfo();
    Flush();
    EXPECT_EQ(counters(), Figures(199, 2, 9, 1, 1, 40));
    EXPECT_EQ(Figures(g_bAutoPlay, g_AutoWorldIdx, g_AutoStage), Figures(1, 2, 3));
    EXPECT_LE(std::abs(g_AutoTimer - autoStart), 1);

    LogIn(player);
    g_DungeonKey = 0;
    g_HttpCtrl->SendGetKeyState(), g_HttpCtrl->SendGetDuengenKey(), g_HttpCtrl->SendGetHeroDuengState();
    Flush();
    EXPECT_EQ(counters(), Figures(199, 2, 9, 1, 1, 40));
}

TEST_F(RoundTrip, MailMissionsAndRewardsAreServed) {
    const Player player{.dailyRewardTaken = false};
    Register(player);
    LogIn(player);
    Client client = *g_HttpCtrl;
    client.SendCheckAchieve2(), client.SendCheckDailyReward(), client.SendChangeLang();
    Flush();
    EXPECT_EQ(Figures(g_NewMail, g_ShowDaily, g_Achiev[0].code), Figures(1, 1, ACH_CAMPAIGN));
    client.SetAchieve(ACH_CAMPAIGN, g_Achiev[0].goal), client.SendGetMailList();
    Flush();
    EXPECT_EQ(g_Achiev[0].status, ACHIEVE_COMPLETE);
    const int mails = g_MailCnt;
    ASSERT_GE(mails, 2);
    EXPECT_NE(g_Inventory->FindItemData(g_Mail[0].rewardItem), nullptr);
    client.SendDeleteMail(g_Mail[0].mailSeq), client.SendMailConfirm(g_Mail[1].mailSeq), client.SendGetMailList();
    client.SendGetAchieve(ACH_CAMPAIGN), client.SendCheckAchieve();
    Flush();
    EXPECT_EQ(Figures(g_Achiev[0].status, g_MailCnt), Figures(ACHIEVE_PAID, mails - 1));
    EXPECT_GE(IndexWhere(g_Mail, [](const _MAILDATA& mail) { return mail.status == MAIL_TAKEN; }), 0);

    const std::vector<int> codes(40, 5);
    g_Inventory->InsertUnit2(codes.data(), 40, 1);
    const StackLeft stack{g_Inventory->ItemSeq(g_Inventory->InsertItem(ITEM_AWAKEN_MATERIAL, 3)), 1};
    client.SendHeroCombine(stack.seq, stack.quantity, g_Inventory->HeroSeq(1), 9, g_Inventory->HeroSeq(2), 0);
    Flush();
    EXPECT_EQ(g_SummonPt, kSummonRewardPoints);
    client.SendGetSummonReward();
    Flush();
    LogIn(player);
    EXPECT_EQ(Figures(g_SummonPt, g_Inventory->heroCount, g_Inventory->HeroUnitCode(1)), Figures(0, 40, 9));
    EXPECT_EQ(g_Inventory->GetItemCount(ITEM_AWAKEN_MATERIAL), 1);
}

}  // namespace
