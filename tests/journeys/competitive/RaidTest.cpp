/*
 * Plays raids through the lobby and checks what the battle leaves behind in scores, entries,
 * parties and rankings. The fixture signs a player in and opens the raid window, while guilds,
 * spent entries and rival damage are put on the server beforehand by direct commands. A raid's
 * kind doubles as an offset: the same number is added to the start, arrange and ranking controls
 * and to the battle state.
 */
#include "CompetitiveJourney.h"
#include "battle/Ledger.h"
#include "lobby/widgets/RankList.h"
#include "server/Guild.h"
#include "social/RaidWindow.h"

namespace {

using testing::ElementsAre;

class Raid : public CompetitiveJourney {
protected:
    void Open(const Player& player = Contender()) {
        StartAs(player);
        Press(UI_MENU_RAID);
    }
    static CRaidWindow& View() { return *Lobby()->raidWindow; }
    // The guild names its master by the number given at registration, so the player is registered
    // first. The session is returned so that a test can go on sending commands as that master.
    drive::Session RegisterMaster(const Player& player, const std::string& guild) {
        const drive::Session session = Register(player);
        const std::string master = std::to_string(session.userSeq);
        session.Ask("cmdC004", "guild_name=" + guild + "&emblem_index=3&level=1&guild_master=" + master);
        return session;
    }
    // Rows count from 0 at the top of the visible list, not from the first rank: once the list is
    // scrolled, row 0 shows a later one.
    static Point MembersButton(int row) { return {294, 156 + row * kLongRowPitch}; }
};

class EveryRaid : public Raid, public testing::WithParamInterface<int> {};

TEST_P(EveryRaid, RunsOutItsClockAndRanksTheDamageShown) {
    const auto kind = static_cast<RaidKind>(GetParam());
    Player player;  // awakened often enough to outlast every boss
    player.heroes.clear();
    for (const drive::Hero& hero : Player::Rich().heroes) player.heroes.push_back({hero.unit, 100, 200, 10});
    player.pvpParty = Player::Rich().pvpParty;
    RegisterMaster(player, "Embers");
    Open(player);
    const int64_t scoreBefore = RaidScore(kind);
    Press(UI_RAID_START + GetParam());
    ASSERT_EQ(g_BattleState, BS_RAID_PERSONAL + GetParam());
    FightUntil(UI_BATTLE_DEFEAT);
    // No frames left means that the clock ended the raid, and not the fall of the party.
    EXPECT_EQ(static_cast<CGame&>(*g_Proc).raidFrames, 0);
    const int64_t damage = g_RaidDemage;
    EXPECT_GT(damage, 0);
    Press(UI_BATTLE_DEFEAT);

    ASSERT_EQ(Window(), LW_RAID);
    // Only the kind just played loses an entry: after the guild raid the counts read 2, 1, 2.
    for (const RaidKind each : {RAID_PERSONAL, RAID_GUILD, RAID_AREA}) EXPECT_EQ(RaidCount(each), each == kind ? 1 : 2);
    EXPECT_EQ(RaidScore(kind), scoreBefore + damage);

    Press(UI_RAID_RANKING + GetParam());
    // Each ranking knows its rows by something else: the area raid by faction, the guild raid by
    // guild name, the personal one by nickname.
    const auto own = std::ranges::find_if(g_PvPRank, [&](const _RANKDATA& side) {
        if (kind == RAID_AREA) return side.forcesOrEmblem == player.faction;
        return side.nick == (kind == RAID_GUILD ? "Embers" : "Tester");
    });
    ASSERT_NE(own, g_PvPRank.end());
    EXPECT_EQ(own->damage, scoreBefore + damage);
}

INSTANTIATE_TEST_SUITE_P(Raid, EveryRaid, testing::Range(0, kRaids));

TEST_F(Raid, EachRaidKeepsItsOwnParty) {
    Open();
    Press(UI_RAID_ARRANGE + int{RAID_AREA});
    // Hero 0 is in the party from the start, so this touch takes it out and leaves nobody.
    TapStrip(0);
    Press(UI_RAID_ARRANGE_DONE);  // empty
    DismissNotice();
    TapStrip(3);
    Press(UI_RAID_ARRANGE_DONE);

    Relogin();
    EXPECT_THAT(g_RaidPartyList[RAID_AREA], ElementsAre(3, -1, -1, -1, -1, -1));
    EXPECT_THAT(g_RaidPartyList[RAID_GUILD], ElementsAre(0, -1, -1, -1, -1, -1));
    EXPECT_THAT(g_PvpPartyList, ElementsAre(0, -1, -1, -1, -1, -1));
}

TEST_F(Raid, NoneStartsWithoutAnEntryOrAGuildOrWhileAnotherIsAskedFor) {
    const drive::Session session = Register(Contender());
    for (int entry = 0; entry < kDailyRaidEntries; ++entry) session.Ask("cmdD003A");
    Open();
    TakeRequests();
    Press(UI_RAID_START + int{RAID_PERSONAL});
    TapOn(UI_RAID_START + int{RAID_GUILD});
    EXPECT_FALSE(FindButton(UI_RAID_START + int{RAID_GUILD})->enabled);
    EXPECT_EQ(g_EnterWait, 0);
    // Set by hand, this stands for an entry still waiting for its answer, during which no second
    // one may be sent.
    g_EnterWait = 1;
    Press(UI_RAID_START + int{RAID_AREA});
    EXPECT_FALSE(WasAsked("cmdD003"));
}

TEST_F(Raid, AGuildsRowOpensItsMembersWhileItIsInView) {
    RegisterMaster({.nick = "Sixth"}, "Stragglers").Ask("cmdD004B", "damage=1");
    Open();
    Press(UI_RAID_RANKING + int{RAID_PERSONAL});
    Tap(MembersButton(0));
    EXPECT_EQ(View().memberView, MEMBERS_NONE);
    Press(UI_RAID_RANKING_CLOSE);

    Press(UI_RAID_RANKING + int{RAID_GUILD});
    ASSERT_GT(g_PvpRankCnt, 5);
    Tap(MembersButton(5));  // below the list, on the footer
    EXPECT_EQ(View().memberView, MEMBERS_NONE);

    Drag({600, 500}, {600, 130});  // to the end, which is a row and a little further
    Wait(60);
    TakeRequests();
    // The list has moved up by one row and 18 points, so the button of rank index 1 is now 18
    // above the place of row 0, at y 138.
    Tap(MembersButton(0) + Point{0, -18});
    EXPECT_THAT(TakeRequests(),
                testing::Contains(testing::EndsWith("guild_seq=" + std::to_string(g_PvPRank[1].guildSeq))));
    ASSERT_GT(g_RaidPersonCnt, 0);
    EXPECT_TRUE(ShowsText(g_RaidPersonInfo[0].nick));
    TapOn(UI_RAID_RANKING_CLOSE);  // covered
    Press(UI_RAID_MEMBERS_CLOSE);
    EXPECT_EQ(View().rankView, RANK_GUILDS);
    EXPECT_EQ(View().memberView, MEMBERS_NONE);
}

}  // namespace
