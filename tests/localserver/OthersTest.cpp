/*
 * Exercises the dealings between players: the duel ladder, raids, area fights, guilds, friendships
 * and campaigns. A test sends short command codes through the fixture and judges a change by the
 * lists it asks for afterwards, because several refused requests still answer with result 1.
 * Helpers on the fixture wrap the requests that come in pairs, such as opening a duel and
 * reporting it, or applying to a guild and being accepted. Time stands still until a test moves
 * the shared clock, which is how daily rewards and renewals are reached.
 */
#include <set>

#include "ServerFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

namespace {

// Rows come back as their requested fields joined by spaces, so an expected "Ann 1" is a name
// followed by a flag. The helpers rely on this when they hand out lists to compare.
class Others : public ServerFixture {
protected:
    // Row 0 must read 1, row 1 must read 2 and so on, which catches a gap, a duplicate and a wrong
    // order at once. An empty list passes, so a test that needs a full list checks its size as
    // well.
    static void ExpectGapless(const Texts& ranks) {
        for (std::size_t at = 0; at < ranks.size(); ++at) EXPECT_EQ(ranks[at], std::to_string(at + 1));
    }

    // Opens a duel and returns its number already written as a parameter, ready to be joined to
    // the outcome in the F003B report.
    std::string Challenge(const Player& player, const std::string& defender) {
        return "battle_seq=" + Do(player, "F003A", "op_seq=" + defender).Text("battle_seq");
    }
    long Rank(const Player& player) { return Do(player, "F001B").Number("my_profile.ranking"); }
    Texts Mail(const Player& player) { return Do(player, "H001").Rows("mails", {"title", "amount"}); }

    // The result is a complete "guild_seq=" parameter that the other guild helpers append
    // unchanged. Emblem 3 turns up again in the raid ranking of guilds.
    std::string Found(const Player& master, const std::string& name) {
        return "guild_seq=" +
               Ask("C004?emblem_index=3&level=1&guild_name=" + name + "&guild_master=" + master.seq).Text("guild_seq");
    }
    // Status 1 accepts an applicant and 2 turns the applicant down. The result is handed back
    // unchecked because some tests judge players who never applied.
    int Judge(const std::string& guild, const Player& applicant, int status) {
        return Ask(applicant, "C009", guild + "&member_status=" + std::to_string(status)).Result();
    }
    // The application has to come first: accepting somebody who has not applied adds no member.
    void Join(const std::string& guild, const Player& player) {
        Do(player, "C011", guild);
        EXPECT_EQ(Judge(guild, player, 1), 1);
    }
    Texts Members(const std::string& guild) {
        return Ask("C006?" + guild).Rows("members", {"user_name", "guild_master"});
    }
    Texts Applicants(const std::string& guild) { return Ask("C008?" + guild).Rows("members", {"user_seq"}); }

    Texts Friends(const Player& player) { return Do(player, "G001").Rows("friends", {"nick_name"}); }
    Texts Requests(const Player& player) { return Do(player, "G004").Rows("friends", {"nick_name"}); }
    // Returns the result code, since the friend commands tell their refusals apart by it: 2 for an
    // existing friend, 3 for a request already sent, 4 for a full list.
    int Tell(const Player& player, const std::string& command, const Player& other) {
        return Ask(player, command, "friend_seq=" + other.seq).Result();
    }

    // Members are initialised in the order they are declared, after the base class, so Ann joins
    // the server before Bob. Bob's rank of 52 depends on both being there besides the 50
    // computer-run players.
    Player ann = Veteran("Ann");
    Player bob = Veteran("Bob");
};

TEST_F(Others, ComputerRunPlayersFillTheLadderWithPartiesThatGrowTowardsTheTop) {
    const Reply ladder = Do(ann, "F001B");
    ASSERT_THAT(ladder.Rows("ranking", {"pos"}), SizeIs(50));
    ExpectGapless(ladder.Rows("ranking", {"pos"}));
    EXPECT_THAT(ladder.Rows("ranking", {"forces"}), testing::IsSupersetOf({"1", "2", "3"}));

    std::vector<long> health;
    for (const std::string& user : ladder.Rows("ranking", {"user_seq"})) {
        // The sum starts at zero before the party is read, so a player without any fighters fails
        // the check after the loop.
        health.push_back(0);
        const Reply party = Do({user}, "B002", "battle_type=7");
        for (const Json::Value& fighter : party.root["tessarins"]) {
            // The numbers arrive as JSON strings. std::stol throws on text that does not begin
            // with a number, which fails the test too.
            const auto stat = [&](const char* key) { return std::stol(fighter[key].asString()); };
            EXPECT_TRUE(stat("tessarin_index") >= 1 && stat("tessarin_index") <= 152) << party.text;
            for (const char* key : {"hp", "atk", "def", "spd", "ints"}) EXPECT_GT(stat(key), 0) << party.text;
            health.back() += stat("hp");
        }
        EXPECT_GT(health.back(), 0);
    }
    // Positions 1, 26 and 50 are compared, with a factor of three for each step, so the top party
    // has more than nine times the health of the last one.
    EXPECT_GT(health[0], 3 * health[25]);
    EXPECT_GT(health[25], 3 * health[49]);
}

TEST_F(Others, CandidatesAreFiveOthersWhoHaveAParty) {
    Register("Cy");
    const Player dee = Veteran("Dee");
    // Asking ten times gives a wrong candidate more chances to show up. The set drops repeated
    // names, so a size of five means five different players. Cy is registered without being made a
    // veteran and must not be offered.
    for (int round = 0; round < 10; ++round) {
        const Texts names = Do(dee, "F002B").Rows("matchings", {"nick_name"});
        EXPECT_THAT(std::set(names.begin(), names.end()), SizeIs(5));
        EXPECT_THAT(names, testing::Each(Not(testing::AnyOf("Cy", "Dee"))));
    }
    EXPECT_THAT(Do({"1"}, "F002B").Rows("matchings", {"ranking"}), SizeIs(5));
}

TEST_F(Others, OnlyTheChallengersFirstReportOfAWinUpwardsMovesTheLadder) {
    const std::string duel = Challenge(bob, ann.seq);
    // Ann is the defender here, so her report is ignored and Bob's history stays empty. His own
    // report of a loss then settles the duel, and his later claim of a win for the same number
    // changes nothing.
    Do(ann, "F003B", "win=1&" + duel);
    EXPECT_THAT(Do(bob, "F001C").Rows("history", {"win"}), IsEmpty());
    EXPECT_EQ(Do(bob, "F003B", "win=2&" + duel).Number("ab_lt"), 19);
    Do(bob, "F003B", "win=1&" + duel);
    // A win over somebody who stands lower moves nobody, so Bob keeps rank 52.
    Do(ann, "F003B", "win=1&" + Challenge(ann, bob.seq));
    EXPECT_EQ(Rank(bob), 52);

    // Beating the player at rank 3 swaps the two places: Bob gets 3 and the loser gets 52, while
    // everybody between them stays put and the ladder has no gap.
    Do(bob, "F003B", "win=1&" + Challenge(bob, "3"));
    EXPECT_EQ(Rank(bob), 3);
    EXPECT_EQ(Rank({"3"}), 52);
    ExpectGapless(Do(ann, "F001B").Rows("ranking", {"pos"}));
    // The newest duel comes first. The middle row is Ann's challenge seen from Bob's side:
    // challenge 0 because he was the defender, win 2 because he lost.
    EXPECT_THAT(Do(bob, "F001C").Rows("history", {"op_nick_name", "challenge", "win"}),
                ElementsAre(testing::EndsWith(" 1 1"), "Ann 0 2", "Ann 1 2"));

    now += kDay;
    EXPECT_EQ(Mail(bob).front(), "PvP ranking reward 50");
    now += kDay;
    EXPECT_THAT(Mail(bob), SizeIs(4));  // A day without a duel pays nothing.
}

TEST_F(Others, ARaidRanksTheBestDamageAndSumsItForAGuildOrFaction) {
    EXPECT_EQ(Do(ann, "D004A", "damage=7").Number("id_pt"), 7);
    // A weaker hit does not lower the record: after 7 and then 5 the points are still 7.
    EXPECT_EQ(Do(ann, "D004A", "damage=5").Number("id_pt"), 7);
    const Reply personal = Do(ann, "D005A");
    ExpectGapless(personal.Rows("ranking", {"ranking"}));
    EXPECT_EQ(personal.Rows("ranking", {"nick", "dmg"}).back(), "Ann 7");

    // Bob's damage counts for no guild yet but stays with him. Once he has joined, Ann's
    // 1000000000 and his 2000000000 add up to 3000000000, more than 32 bits with a sign can hold.
    // The ranking sent to the client therefore stops at 2147483647.
    EXPECT_EQ(Do(bob, "D004B", "damage=2000000000").Number("gd_pt"), 0);  // No guild yet.
    const std::string guild = Found(ann, "Owls");
    Join(guild, bob);
    Do(ann, "D003B");
    EXPECT_EQ(Do(ann, "D004B", "damage=1000000000").Number("gd_pt"), 3000000000);
    EXPECT_EQ(Do(ann, "D005B").Rows("ranking", {"gd_nm", "em_id", "dmg"}).front(), "Owls 3 2147483647");
    EXPECT_THAT(Do(ann, "D006B", guild).Rows("list", {"ranking", "nick"}), ElementsAre("1 Bob", "2 Ann"));

    // The faction already has points before Ann strikes, so the test measures the rise from this
    // value and not a fixed total.
    const long faction = Do(ann, "4011").Number("raid.fc_pt");
    EXPECT_EQ(Do(ann, "D004C", "damage=9").Number("fc_pt"), faction + 9);
    EXPECT_THAT(Do(ann, "D005C").Rows("ranking", {"forces", "dmg"}), Contains("1 " + std::to_string(faction + 9)));
    EXPECT_EQ(Do(ann, "D006C", "forces=1").Rows("list", {"nick", "dmg"}).back(), "Ann 9");

    now += kDay;
    EXPECT_EQ(Mail(ann).front(), "Raid ranking reward 100");
}

TEST_F(Others, WinsTakeAnAreaForTheFactionThatTheClientShowsUnderForceThree) {
    Do(ann, "1004", "user_forces=2");
    const Reply before = Do(ann, "9001");
    ASSERT_THAT(before.Rows("status", {"forces"}), SizeIs(18));
    // Index 3 is city 4. It belongs to faction 3, and the wins of the three factions stand at 1, 0
    // and 2, so faction 2 needs three wins to pass the holder.
    ASSERT_EQ(before.Rows("status", {"city_index", "forces", "f1", "f2", "f3"})[3], "4 3 1 0 2");

    for (int win = 1; win <= 3; ++win) {
        const Reply match = Do(ann, "9005", "city=4");
        // Each search for an opponent uses up one of the day's 100 keys, so the three rounds leave
        // 99, 98 and 97. The opponent must come from another faction.
        EXPECT_EQ(match.Number("fb_lt"), 100 - win);
        EXPECT_NE(match.Number("opponent.forces"), 2);
        Do(ann, "9002", "battle_type=6&forces=2&city=4");
        EXPECT_THAT(Ask("9003?forces=2").Rows("ranking", {"nick_name", "win"}), Contains("Ann " + std::to_string(win)));
    }
    const Reply after = Do(ann, "9001");
    EXPECT_EQ(after.Rows("status", {"forces", "f2"})[3], "2 3");
    // Ann fights for faction 2, yet its gain appears in force_three, and the loss of faction 3
    // appears in force_two. The two names are crossed in the totals, not in the rows of the status
    // list.
    EXPECT_EQ(after.Number("force_three"), before.Number("force_three") + 1);
    EXPECT_EQ(after.Number("force_two"), before.Number("force_two") - 1);
    const Reply area = Ask("9004?city=4");
    // The share is a percentage of the wins in this city: faction 2 has 3 out of 1 + 3 + 2, which
    // is 50.
    EXPECT_EQ(area.Number("force_three"), 50);
    EXPECT_EQ(area.Rows("city_ranking", {"rank", "nick_name", "forces"}).front(), "1 Ann 2");

    // Three keys went into the wins above and 97 go here, which makes 100. The next request has
    // none left and gets result 3.
    for (int key = 0; key < 97; ++key) Do(ann, "9005", "city=4");
    EXPECT_EQ(Ask(ann, "9005", "city=4").Result(), 3);
}

TEST_F(Others, AGuildTakesInOnlyThoseWhoApplied) {
    const std::string owls = Found(ann, "Owls");
    const std::string larks = Found(Veteran("Cy"), "Larks");
    const Texts computerRun = Applicants(owls);
    ASSERT_THAT(computerRun, SizeIs(4));
    // Names are compared without regard to case, so "owls" is taken. The next request fails for
    // another reason: Ann already leads a guild.
    EXPECT_EQ(Ask("C004?emblem_index=0&guild_name=owls&guild_master=" + bob.seq).Result(), 2);
    EXPECT_EQ(Ask("C004?emblem_index=0&guild_name=Second&guild_master=" + ann.seq).Result(), 2);

    // Accepting Bob does nothing before he applies, and nothing after he was turned down, because
    // the refusal uses up his application.
    Judge(owls, bob, 1);
    Do(bob, "C011", owls);
    Judge(owls, bob, 2);
    Judge(owls, bob, 1);
    EXPECT_THAT(Members(owls), ElementsAre("Ann 1"));

    // Two applications may be open at once. Joining one guild withdraws the other, and a member
    // who applies elsewhere gets result 2.
    Do(bob, "C011", larks);
    Join(owls, bob);
    EXPECT_THAT(Applicants(larks), Not(Contains(bob.seq)));
    EXPECT_EQ(Ask(bob, "C011", larks).Result(), 2);
    EXPECT_EQ("guild_seq=" + LogIn("Bob").Text("data.guild_seq"), owls);

    // Accepting a computer-run applicant leaves three of the four. The list is full again after
    // Ann logs in on the next day.
    Judge(owls, {computerRun[0]}, 1);
    EXPECT_THAT(Applicants(owls), SizeIs(3));
    now += kDay;
    LogIn("Ann");
    EXPECT_THAT(Applicants(owls), SizeIs(4));
}

TEST_F(Others, NeitherTheMasterNorAnOutsiderCanBeExpelledAndTheMasterHandsOverToLeave) {
    const std::string owls = Found(ann, "Owls");
    const Player cy = Veteran("Cy");
    const std::string larks = Found(cy, "Larks");
    Join(owls, bob);
    // Four requests that must have no effect: expelling the master, expelling somebody from a
    // foreign guild, and handing over to a non-member in either guild. They all answer 1, so the
    // member lists below are the real check.
    for (const std::string& query : {owls + "&expel=" + ann.seq, larks + "&expel=" + bob.seq,
                                     owls + "&succeed=" + cy.seq, larks + "&succeed=" + bob.seq}) {
        EXPECT_EQ(Ask("C007?" + query).Result(), 1);
    }
    EXPECT_EQ(Ask(bob, "C011", larks + "&exit=1").Result(), 3);
    EXPECT_EQ(Ask(ann, "C011", owls + "&exit=1").Result(), 4);
    EXPECT_THAT(Members(owls), ElementsAre("Ann 1", "Bob 0"));
    EXPECT_THAT(Members(larks), ElementsAre("Cy 1"));

    // The order matters: Ann can be expelled only after Bob has become master. Bob is then alone,
    // so he may leave although he is the master, and the guild ends with him.
    Ask("C007?" + owls + "&succeed=" + bob.seq);
    Ask("C007?" + owls + "&expel=" + ann.seq);
    EXPECT_THAT(Members(owls), ElementsAre("Bob 1"));
    EXPECT_EQ(Ask(bob, "C011", owls + "&exit=1").Result(), 3);
    EXPECT_EQ(Ask("C003?guild_name=Owls").text, R"({"result":"1","guild":{"level":"0"}})");

    // Ann's client does not know yet that she was expelled, nor that the guild is gone.
    for (const char* command : {"C002?", "C005?gold=5&", "C006?", "C008?", "C012?intro=x&"}) {
        EXPECT_EQ(Ask(command + owls).Result(), 1) << command;
    }
    EXPECT_EQ(Ask(ann, "C011", owls + "&exit=1").Result(), 3);
}

TEST_F(Others, AComputerRunGuildAcceptsAtOnceAndNoGuildPassesThirty) {
    const Texts recommended = Ask("C001").Rows("guildlist", {"guild_seq"});
    ASSERT_THAT(recommended, SizeIs(3));
    Do(bob, "C011", "guild_seq=" + recommended[0]);
    EXPECT_THAT(Members("guild_seq=" + recommended[0]), Contains("Bob 0"));

    const std::string owls = Found(ann, "Owls");
    // Ann is the first member and the loop adds 29, which makes 30. After that a new application
    // gets 5 and accepting one that was already waiting gets 3.
    for (int member = 1; member < 30; ++member) Join(owls, Register("Owl" + std::to_string(member)));
    EXPECT_EQ(Ask(Register("Late"), "C011", owls).Result(), 5);
    EXPECT_EQ(Judge(owls, {Applicants(owls)[0]}, 1), 3);
    EXPECT_EQ(Ask("C003?guild_name=owls").Number("guild.members"), 30);
}

TEST_F(Others, TheTreasuryTakesChangesAndALevelOnlyWhenItCanPay) {
    const std::string owls = Found(ann, "Owls");
    const std::string levelUp = "C005?" + owls + "&level=1&gold=-20&lumber=-20&food=-20&stone=-20";
    const auto state = [&] {
        const Reply info = Ask("C002?" + owls);
        return info.Text("guild.level") + " " + info.Text("guild.gold") + " " + info.Text("guild.stone");
    };
    // The second gift of gold would overflow, and the balance stays at 2147483647. No stone is
    // given, so the level-up that follows cannot be paid and must not take the other three
    // resources either.
    for (const char* gift : {"&gold=2147483647", "&gold=5", "&lumber=900", "&food=900"}) Ask("C005?" + owls + gift);
    EXPECT_EQ(Ask(levelUp).Result(), 1);
    EXPECT_EQ(state(), "1 2147483647 0");
    Ask("C005?" + owls + "&stone=900");
    // Level 20 is the highest, so only 19 of the 25 attempts count. They cost 19 * 20 = 380 of
    // each resource: stone falls from 900 to 520, and gold ends at 2147483267.
    for (int level = 0; level < 25; ++level) Ask(levelUp);
    EXPECT_EQ(state(), "20 2147483267 520");

    Ask("C012?" + owls + "&intro=%7bhi%7d%20%5ball%5d");
    EXPECT_EQ(Ask("C002?" + owls).Text("guild.intro"), "{hi} [all]");
}

TEST_F(Others, AFriendshipNeedsBothSidesAndEndsForBoth) {
    EXPECT_THAT(Do(ann, "G002").Rows("recommends", {"nick_name"}), ElementsAre("Bob", testing::_, testing::_));
    EXPECT_EQ(Do(ann, "G003B", "nick_name=bob").Text("recommend.user_seq"), bob.seq);
    EXPECT_EQ(Ask(ann, "G003B", "nick_name=Ann").text, R"({"result":"1"})");

    EXPECT_EQ(Tell(ann, "G003", bob), 1);
    EXPECT_EQ(Tell(ann, "G003", bob), 3);
    Tell(ann, "G005", bob);  // Not hers to accept.
    EXPECT_THAT(Friends(ann), IsEmpty());
    EXPECT_THAT(Requests(bob), Contains("Ann"));
    // Turning the request down removes it without making a friendship, and Ann may then ask again.
    // When Bob accepts, both lists gain a name.
    Tell(bob, "G005B", ann);
    EXPECT_THAT(Requests(bob), Not(Contains("Ann")));

    Tell(ann, "G003", bob);
    Tell(bob, "G005", ann);
    EXPECT_EQ(Tell(ann, "G003", bob), 2);
    EXPECT_THAT(Friends(ann), ElementsAre("Bob"));
    EXPECT_THAT(Friends(bob), ElementsAre("Ann"));
    EXPECT_THAT(Do(ann, "G002").Rows("recommends", {"nick_name"}), Not(Contains("Bob")));
    Tell(bob, "G006", ann);
    // Bob has already ended the friendship for both, so Ann's request finds nothing to remove and
    // still gets 1.
    EXPECT_EQ(Tell(ann, "G006", bob), 1);
    EXPECT_THAT(Friends(ann), IsEmpty());
    EXPECT_THAT(Friends(bob), IsEmpty());
}

TEST_F(Others, ComputerRunPlayersAcceptFriendsUpToFifty) {
    const Player cy = Veteran("Cy");
    EXPECT_THAT(Requests(ann), SizeIs(3));
    // Cy has to ask while Ann still has room. Her list then fills with 50 computer-run friends,
    // who accept at once, and accepting Cy afterwards must fail for both sides.
    Tell(cy, "G003", ann);
    for (int user = 1; user <= 50; ++user) EXPECT_EQ(Tell(ann, "G003", {std::to_string(user)}), 1);
    EXPECT_EQ(Tell(ann, "G003", bob), 4);
    EXPECT_EQ(Tell(bob, "G003", ann), 4);
    Tell(ann, "G005", cy);
    EXPECT_THAT(Friends(cy), IsEmpty());
    EXPECT_THAT(Friends(ann), SizeIs(50));
}

TEST_F(Others, ACampaignPaysItsOwnerOnceByMailAndIsThenRenewed) {
    const auto progress = [&] { return Do(ann, "I001").Rows("campaigns", {"campaign_achievement", "reward_status"}); };
    const Texts seqs = Do(ann, "I001").Rows("campaigns", {"campaign_seq"});
    ASSERT_THAT(seqs, SizeIs(3));
    const std::string first = "campaign_seq=" + seqs[0];
    // Bob names a campaign that belongs to Ann, so neither his progress nor his later claim
    // counts. Ann's 2 + 2 stops at the goal of 3, and her claim in between came too early to pay.
    Do(bob, "I004", first + "&achievement_count=9");
    Do(ann, "I004", first + "&achievement_count=2");
    Do(ann, "I005", first);
    Do(ann, "I004", first + "&achievement_count=2");
    Do(bob, "I005", first);
    EXPECT_THAT(progress(), ElementsAre("3 0", "0 0", "0 0"));

    Do(ann, "I005", first);
    Do(ann, "I005", first);
    EXPECT_THAT(Mail(ann), Contains("Campaign complete 10000").Times(1));
    EXPECT_THAT(Mail(bob), SizeIs(3));

    Do(ann, "I004", "achievement_count=10&campaign_seq=" + seqs[1]);
    Do(ann, "I004", "achievement_count=1&campaign_seq=" + seqs[2]);
    // One day later the paid campaign is new while the other two keep their progress. After seven
    // more days the unfinished third one starts again at zero.
    now += kDay;
    EXPECT_THAT(progress(), ElementsAre("0 0", "10 0", "1 0"));
    now += 7 * kDay;
    EXPECT_THAT(progress(), ElementsAre("0 0", "10 0", "0 0"));  // A reward that was earned does not run out.
}

}  // namespace
