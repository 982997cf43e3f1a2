/*
 * Exercises what belongs to a single player: accounts, buildings, heroes, items, balances, daily
 * limits, attendance, missions and mail. The tests talk to the server in its own request text and
 * compare replies, sometimes down to the last character. For broad checks, one helper lists valid
 * writing requests and another joins many replies into one text, so a test can tell whether
 * anything changed. That comparison needs a clock that stands still, and requests that touch
 * balances need the update key from the latest login.
 */
#include <fstream>
#include <sstream>

#include "ServerFixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Accounts = ServerFixture;

// The login key holds an encoded ampersand. It must be decoded after the parameters are split, or
// the key would end at that sign.
const std::string kRegisterAnn = "0001?login_key=s3cret%26pw&nick_name=Ann&sns_kind=2&lang=1&email=ann%40example.org";

TEST_F(Accounts, EachKindOfKeyOpensOnlyItsOwnAccount) {
    const std::string ann = Ask(kRegisterAnn).Text("user_seq");
    const Player bob = Register("Bob");

    // The address is matched without regard to case. The following lines open accounts in other
    // ways: kind 3 takes the player's number as the key, and kind 1 takes the key that Bob
    // registered with.
    EXPECT_EQ(Ask("0002?login_key=s3cret%26pw&sns_kind=2&email=ANN%40example.org").Text("data.user_seq"), ann);
    EXPECT_EQ(Ask("0002?login_key=" + ann + "&sns_kind=3").Text("data.nick_name"), "Ann");
    EXPECT_EQ(LogIn("Bob").Text("data.user_seq"), bob.seq);
    EXPECT_EQ(Ask("0003?login_key=Bob&sns_kind=1").Text("user_seq"), bob.seq);
    EXPECT_EQ(Ask("0003?login_key=Eve&sns_kind=1").text, R"({"result":"1","user_seq":"0"})");

    // Result 105 stands for a wrong key to a known address and 104 for an unknown address. Other
    // mismatches get 2, among them Bob's number under kind 3, since he registered with a different
    // kind of key.
    const std::pair<std::string, int> refusals[] = {
        {"login_key=s3cret&sns_kind=2&email=ann%40example.org", 105},
        {"login_key=s3cret%26pw&sns_kind=2&email=eve%40example.org", 104},
        {"login_key=s3cret%26pw&sns_kind=1", 2},
        {"login_key=" + bob.seq + "&sns_kind=3", 2},
        {"login_key=1&sns_kind=3", 2},  // A computer-run player.
        {"login_key=0%20OR%201&sns_kind=3", 2},
    };
    for (const auto& [query, result] : refusals) EXPECT_EQ(Ask("0002?" + query).Result(), result) << query;

    // Blocking is done on the server object, not by a request. Bob's correct key then gets 103.
    EXPECT_TRUE(server->SetBlocked(std::stoi(bob.seq), true));
    EXPECT_EQ(LogIn("Bob").Result(), 103);
}

TEST_F(Accounts, RegistrationRefusesWhatIsEmptyOrTaken) {
    Ask(kRegisterAnn);
    Register("Bob");
    // Ann is taken in any spelling of upper and lower case. The list below also covers a blank
    // name, a line break in a name, an empty key or address, and a key or address already in use.
    EXPECT_EQ(Ask("1001?nick_name=ann").Result(), 2);
    for (const std::string query : {
             "login_key=x&nick_name=ann&sns_kind=1",
             "login_key=x&nick_name=%20&sns_kind=1",
             "login_key=x&nick_name=a%0ab&sns_kind=1",
             "login_key=&nick_name=Cy&sns_kind=1",
             "login_key=Bob&nick_name=Cy&sns_kind=1",
             "login_key=x&nick_name=Cy&sns_kind=2&email=",
             "login_key=x&nick_name=Cy&sns_kind=2&email=Ann%40example.org",
         }) {
        EXPECT_EQ(Ask("0001?lang=0&" + query).Result(), 2) << query;
    }
    // Cy was the name in several refused registrations and is still free, so a refusal reserves
    // nothing.
    EXPECT_EQ(Ask("1001?nick_name=Cy").Result(), 1);
}

TEST_F(Accounts, TextsGoOutAsRawUtf8WithOnlyQuotesAndBackslashesEscaped) {
    Register("%5bKR%5d%7b%ea%b0%80%7d%22%5c%27");
    EXPECT_THAT(LogIn("%5bKR%5d%7b%ea%b0%80%7d%22%5c%27").text,
                testing::EndsWith(R"("ct":"2016-05-10 12:00:00","nick_name":"[KR]{가}\"\\'"}})"));
}

TEST_F(Accounts, TheTutorialEndsOnceAndHidesClearedStagesUntilThen) {
    const Player ann = Register("Ann");
    Do(ann, "1003", "tutorial_status=2&tutorial_progress=4");
    // Party 5 is stored now but left out of the list until the tutorial is over. Parties 12, 13
    // and 14 are listed although nobody saved them.
    Do(ann, "A002", Deck(5, {2}));
    EXPECT_EQ(Ask(ann, "1002").text, R"({"result":"2","tutorial_progress":"4"})");
    EXPECT_THAT(Do(ann, "A001B").Rows("decks", {"bt"}), ElementsAre("12", "13", "14"));
    EXPECT_EQ(Do(ann, "L001").Number("count"), 0);
    EXPECT_EQ(Do(ann, "J005").Number("new_mail"), 0);

    Do(ann, "1003", "tutorial_status=1&tutorial_progress=0");
    // The mails are recorded right after the tutorial ends. The attempts to reopen it and end it
    // again must neither bring the tutorial back nor send the mails a second time.
    const Reply mail = Do(ann, "H001");
    Do(ann, "1003", "tutorial_status=2&tutorial_progress=2");
    Do(ann, "1003", "tutorial_status=1&tutorial_progress=0");
    EXPECT_EQ(Ask(ann, "1002").Result(), 1);
    EXPECT_THAT(Do(ann, "A001B").Rows("decks", {"bt"}), ElementsAre("5", "12", "13", "14"));
    EXPECT_EQ(Do(ann, "J005").Number("new_mail"), 1);
    EXPECT_EQ(Do(ann, "H001").text, mail.text);
}

TEST_F(Accounts, TheLobbyOfAnUnregisteredPlayerGetsAnswersItAccepts) {
    // Neither number belongs to a player, yet these requests need a regular answer, with an empty
    // list of buildings.
    for (const char* user : {"-1", "0"}) {
        EXPECT_THAT(Do({user}, "2001").Rows("list", {"building_seq"}), IsEmpty());
        Do({user}, "9001");
    }
}

// Ann is made anew for each test. The helpers read her number and update key at the time of the
// call, so a test may replace either one halfway through.
class PlayerState : public ServerFixture {
protected:
    // Requests that between them write every part of a player's own state.
    Texts Writes() const {
        // The requests build on each other and must run in this order: the combination near the
        // middle uses item 8, heroes 2 and 3 and part of the 70 gems, all of which earlier entries
        // supply. The text holds the present update key, so call this again after Ann changes.
        const std::string user = "?user_seq=" + ann.seq + "&";
        return {
            "1004" + user + "user_forces=2",
            "2002" + user + "building_seq=1&building_index=2&location_x=3&location_y=4&tessarin_seq=1",
            "2005" + user + "building_index=0&building_level=4&status=0",
            "3002" + user + "tessarin_seq=1&tessarin_index=2&tessarin_level=9&item_01=7&item_02=0&fsn=1",
            "3004" + user + "pay=d&g1sq=2&g1ix=5&g2sq=3&g2ix=7&g3sq=4&g3ix=7",
            "5002A" + user + "it1sq=7&it1ix=1&it1lv=1&it1qn=1&it1cm=0&it2sq=8&it2ix=63&it2lv=1&it2qn=9&it2cm=0",
            "6002A" + user + "gold=5&lumber=6&gem=70&update_key=" + ann.updateKey,
            "3007" + user + "itm_sq=8&itm_qt=4&gd_up=2&gd_idx=11&gd_rm=3&gem=-20",
            "3003A" + user + "gsq_list=4,99",
            "4002" + user + "battle_type=2&stage=103",
            "4007" + user + "dungeon_type=1",
            "4009" + user + "gidx=3&cnt=40",
            "7002" + user + "level_20_level=4",
            "8002" + user + "level=4&forces=3&max_unit=55&max_inventory=60",
            "A002" + user + Deck(1, {1, 2}),
            "B003B" + user + Fighters(7),
            "D004A" + user + "damage=77",
        };
    }

    // Joins the raw replies, so two results can be compared as plain text. The clock must not move
    // between them, because some replies depend on the time, such as lp in 6001.
    std::string Everything() {
        std::string state = Ask("B002?battle_type=7&user_seq=" + ann.seq).text;
        for (const char* command :
             {"2001", "2004", "3001A", "3005", "4011", "5001A", "6001", "7001", "A001B", "F001B", "H001"}) {
            state += Do(ann, command).text;
        }
        return state;
    }

    Reply Change(const std::string& delta) { return Ask(ann, "6002", delta + "&update_key=" + ann.updateKey); }
    // Sending a number that exists updates that item. Fields that are left out of the request keep
    // their value, as fsn does for item 7 in a later test.
    void PutItem(int seq, const std::string& more = "") {
        Do(ann, "5002",
           "item_seq=" + std::to_string(seq) + "&item_index=1&item_level=1&combine_cnt=0&quantity=1" + more);
    }

    Player ann = Veteran("Ann");
};

TEST_F(PlayerState, ARequestWithAnyBadValueIsRefusedAndChangesNothing) {
    for (const std::string& request : Writes()) {
        const std::string before = Everything();
        // Visits each equals sign in turn and puts garbage in front of the value, leaving the rest
        // of the request valid. So one bad value alone must be enough for a refusal.
        for (auto at = request.find('='); at != std::string::npos; at = request.find('=', at + 1)) {
            // The stats of empty slots and the way of payment are not numbers that the server reads.
            if (request.starts_with("B003B") && request[at - 1] != '2') continue;
            if (request.compare(at - 3, 3, "pay") == 0) continue;
            // The four stand for a letter, a number too big for 32 bits, a broken escape and a
            // zero byte. "%0" merges with what follows: before a 7 it becomes %07, a control
            // character.
            for (const char* garbage : {"x", "99999999999", "%0", "%00"}) {
                const std::string bad = std::string(request).insert(at + 1, garbage);
                EXPECT_EQ(Ask(bad).Result(), kRefused) << bad;
            }
        }
        // The state must be untouched after all the bad variants. The unaltered request then has
        // to succeed and change the state, which proves that the garbage caused the refusals and
        // that the joined replies cover what this request writes.
        EXPECT_EQ(Everything(), before) << request;
        EXPECT_EQ(Ask(request).Result(), 1) << request;
        EXPECT_NE(Everything(), before) << request;
    }
    // In turn: no command, an unknown command, no player, a player who does not exist, and
    // parameters without names or values.
    for (const char* request : {"", "9999?user_seq=1", "6001", "6001?user_seq=999", "6001?&&=&user_seq"}) {
        EXPECT_EQ(Ask(request).Result(), kRefused) << request;
    }
}

TEST_F(PlayerState, SurvivesARestartAndNoKeyIsStoredInTheClear) {
    // Declared before the server is reopened on a file inside it, so the folder exists for as long
    // as the database is in use.
    const ScratchFolder folder;
    const std::string file = folder.path + "/game.db";
    Reopen(file);
    Ask("0001?login_key=platform-id-77&nick_name=Bob&sns_kind=1&lang=0");
    Ask(kRegisterAnn);
    // The reopened server starts with an empty database, so the fixture's Ann is unknown there.
    // The name Ann went to the account above, hence a new player called Cy.
    ann = Veteran("Cy");
    for (const std::string& request : Writes()) Ask(request);
    const std::string before = Everything();

    Reopen(file);
    EXPECT_EQ(Everything(), before);
    // The old update key still works after the restart, and the 5 gold from the list of writes has
    // become 6.
    EXPECT_EQ(Change("gold=1").Number("balance"), 6);
    EXPECT_EQ(Ask("0002?login_key=s3cret%26pw&sns_kind=2&email=ann%40example.org").Result(), 1);

    // The server is closed before its file is read, so that everything it holds has been written
    // out. Finding the address shows that stored text can be found by this search, which gives the
    // two searches for keys their meaning.
    server.reset();
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    EXPECT_TRUE(bytes.str().find("ann@example.org") != std::string::npos);
    EXPECT_TRUE(bytes.str().find("s3cret") == std::string::npos);
    EXPECT_TRUE(bytes.str().find("platform-id-77") == std::string::npos);
}

TEST_F(PlayerState, BalancesStayInRangeAndAStaleKeyChangesNone) {
    EXPECT_EQ(Change("lumber=350").text, R"({"result":"1","resource":"lumber","balance":"350"})");
    // 350 + 2147483647 would overflow, so the balance stops at the largest 32-bit value. At the
    // other end food stays at 0 and does not become negative.
    EXPECT_EQ(Change("lumber=2147483647").Number("balance"), 2147483647);
    EXPECT_EQ(Change("food=-1").Number("balance"), 0);

    now += 125;
    EXPECT_EQ(Do(ann, "6001").Number("lp"), 125);
    // Production changes several balances in one request. Taking 2147483647 from the full lumber
    // store leaves exactly 0.
    const std::string production = "g=1&d=0&l=-2147483647&j=0&f=3&gm=4&s=5&lg=0&uk=" + ann.updateKey;
    EXPECT_THAT(Do(ann, "6002B", production).text,
                HasSubstr(R"({"gold":"1","diamond":"0","lumber":"0","jewel":"0","food":"3","gem":"4","stone":"5"}})"));
    now += 7;
    EXPECT_EQ(Do(ann, "6001").Number("lp"), 7);

    // A new login replaces the update key. All three ways of changing a balance then refuse the
    // old one with 101, and with the new key gold goes from 1 to 10.
    const std::string freshKey = LogIn("Ann").Text("data.update_key");
    const std::string before = Everything();
    EXPECT_EQ(Change("gold=9").Result(), 101);
    EXPECT_EQ(Ask(ann, "6002A", "gold=9&update_key=" + ann.updateKey).Result(), 101);
    EXPECT_EQ(Ask(ann, "6002B", production).Result(), 101);
    EXPECT_EQ(Everything(), before);
    ann.updateKey = freshKey;
    EXPECT_EQ(Change("gold=9").Number("balance"), 10);
}

TEST_F(PlayerState, UpgradesAreKeptBySlotAndBuildingsByKind) {
    Do(ann, "2005", "building_index=1&building_level=3&status=0");
    // Leaves out the level, which stays at 3. Status 1 records the time of the upgrade, and status
    // 0 further down clears it again.
    Do(ann, "2005", "building_index=1&status=1");
    Do(ann, "2002", "building_seq=4&building_index=2&location_x=1&location_y=2&tessarin_seq=0&building_level=1");
    // The same building number is sent twice, so the building moves to 8, 9 and no second one
    // appears. Removing it later leaves the upgrade entry alone.
    Do(ann, "2002", "building_seq=4&building_index=2&location_x=8&location_y=9&tessarin_seq=0&building_level=1");
    const Texts keys{"building_index", "building_level", "status", "levelup_time"};
    EXPECT_THAT(Do(ann, "2004").Rows("list", keys), ElementsAre("1 3 1 2016-05-10 12:00:00"));
    EXPECT_THAT(Do(ann, "2001").Rows("list", {"building_index", "building_level", "location_x"}), ElementsAre("2 3 8"));

    Do(ann, "2005", "building_index=1&building_level=4&status=0");
    Do(ann, "2003", "building_seq=4");
    EXPECT_THAT(Do(ann, "2004").Rows("list", keys), ElementsAre("1 4 0 "));
    EXPECT_THAT(Do(ann, "2001").Rows("list", {"building_seq"}), IsEmpty());
}

TEST_F(PlayerState, AHerosSlotsDecideWhoWearsWhat) {
    const auto wearers = [&] { return Do(ann, "5001A").Rows("list", {"itsq", "gnsq", "fsn"}); };
    const auto slots = [&] { return Do(ann, "3001A").Rows("list", {"g_sq", "it_1", "fsn"}); };
    PutItem(7, "&tessarin_seq=1&fsn=2");
    Do(ann, "3002", "tessarin_seq=1&tessarin_index=2&item_01=7&fsn=3");
    // Item 8 names hero 1 as its wearer while the hero's slot still holds item 7. The slot has the
    // last word: item 8 counts as worn once the hero's own request puts it there, and item 7 is
    // then free.
    PutItem(8, "&tessarin_seq=1");
    Do(ann, "3002", "tessarin_seq=1&tessarin_index=2&item_01=8");
    PutItem(7);
    EXPECT_THAT(wearers(), ElementsAre("7 0 2", "8 1 0"));

    // Hero 2 takes item 8, which empties the slot of hero 1, since an item has one wearer. The fsn
    // of hero 1 stays at 3 because it was not sent.
    Do(ann, "3002", "tessarin_seq=2&tessarin_index=5&item_01=8");
    EXPECT_THAT(slots(), ElementsAre("1 0 3", "2 8 0"));
    Do(ann, "5004", "item_seq_list=7,8");
    // Deleting an item also clears the slot that held it. Without that, the new item 8 would
    // appear on hero 2 from the start.
    PutItem(8);  // The number is given out again.
    EXPECT_THAT(wearers(), ElementsAre("8 0 0"));
    EXPECT_THAT(slots(), ElementsAre("1 0 3", "2 0 0"));
}

TEST_F(PlayerState, ADeletedHeroLeavesItsItemsPartiesAndWorkButNoOtherNumber) {
    PutItem(7);
    Do(ann, "3002", "tessarin_seq=2&tessarin_index=5&item_03=7");
    Do(ann, "2002", "building_seq=1&building_index=2&location_x=1&location_y=2&tessarin_seq=2");
    // The same two numbers go into five kinds of party. In kinds 1 and 13 they mean heroes, so the
    // deleted 2 becomes 0; kinds 4, 5 and 9 keep it.
    for (const int kind : {13, 1, 4, 5, 9}) Do(ann, "A002", Deck(kind, {1, 2}));
    Do(ann, "3003", "tessarin_seq=2");
    // Deleting the hero a second time must do no further harm.
    Do(ann, "3003", "tessarin_seq=2");

    EXPECT_THAT(Do(ann, "A001B").Rows("decks", {"bt", "g1", "g2"}),
                ElementsAre("1 1 0", "4 1 2", "5 1 2", "9 1 2", "12 0 0", "13 1 0", "14 0 0"));
    EXPECT_THAT(Do(ann, "5001A").Rows("list", {"gnsq"}), ElementsAre("0"));
    EXPECT_THAT(Do(ann, "2001").Rows("list", {"tessarin_seq"}), ElementsAre("0"));
}

TEST_F(PlayerState, CombiningKeepsTheLockAndEquipmentAndPaysForItself) {
    PutItem(7);
    PutItem(8);
    Change("gem=50");
    Do(ann, "3002", "tessarin_seq=1&tessarin_index=2&tessarin_level=30&sale_lock=1&rebirth=1&item_01=7&fsn=2");
    Do(ann, "3002", "tessarin_seq=2&tessarin_index=5");
    Do(ann, "A002", Deck(4, {1, 2}));
    // Hero 1 becomes index 11 and hero 2 is used up. Level, rebirth and fsn start over at 1, 0 and
    // 0, while the lock and item 7 remain. Item 8 disappears because its quantity is now 0, and
    // the 50 gems drop to 30.
    Do(ann, "3007", "itm_sq=8&itm_qt=0&gd_up=1&gd_idx=11&gd_rm=2&gem=-20");

    EXPECT_THAT(Do(ann, "3001A").Rows("list", {"g_sq", "g_id", "g_lv", "sl_lk", "rbth", "fsn", "it_1"}),
                ElementsAre("1 11 1 1 0 0 7"));
    EXPECT_THAT(Do(ann, "5001A").Rows("list", {"itsq"}), ElementsAre("7"));
    EXPECT_EQ(Do(ann, "6001").Number("gem"), 30);
    // Another player's search must show the new index as well.
    EXPECT_EQ(Do(Veteran("Bob"), "G003B", "nick_name=Ann").Number("recommend.tessarin_02"), 11);
}

TEST_F(PlayerState, SummonPointsBuyOneReward) {
    EXPECT_EQ(Do(ann, "3004", "pay=g&g1sq=1&g1ix=3&g2sq=2&g2ix=4").Number("pt"), 2);
    for (int hero = 3; hero < 43; ++hero) {
        // The claim is tried before each summon, so the last refusal comes after 39 of the 40
        // diamond summons. The 40th makes up the price, and the 2 points from the first summon are
        // left over.
        EXPECT_EQ(Ask(ann, "3006").Result(), kRefused);
        Do(ann, "3004", "pay=d&g1ix=2&g1sq=" + std::to_string(hero));
    }
    EXPECT_EQ(Ask(ann, "3006").text, R"({"result":"1","pt":"2","rw_ix":"79","rw_ct":"100"})");
    EXPECT_EQ(Ask(ann, "3006").Result(), kRefused);
}

TEST_F(PlayerState, AFullCollectionFitsTheClientsBuffer) {
    for (int hero = 0; hero < 201; ++hero) {
        std::string row = "tessarin_index=152&tessarin_level=150&fsn=10&tessarin_seq=" + std::to_string(900000 + hero);
        for (int slot = 1; slot <= 6; ++slot) {
            // Gives each hero six item numbers of its own: hero 0 gets 900001 to 900006 and hero 1
            // starts at 900007. Shared numbers would be taken from the earlier hero, and the reply
            // would come out shorter than the worst case.
            row += "&item_0" + std::to_string(slot) + "=" + std::to_string(900000 + hero * 6 + slot);
        }
        Do(ann, "3002", row);
    }
    const Reply heroes = Do(ann, "3001A");
    // One hero more than the limit was sent, and the list stops at 200. With wide numbers in the
    // slots, the whole reply must still stay under 40960 bytes.
    EXPECT_EQ(heroes.root["list"].size(), 200u);
    EXPECT_LT(heroes.text.size(), 40960u);
}

TEST_F(PlayerState, StatsComeBackUnderTheirOtherKeysWithTheHerosLevel) {
    // Level 33 is stored with the hero and must show up in the party's reply. The twelve values
    // expected after it run from 10 to 21 without a repeat, so two swapped keys cannot go
    // unnoticed.
    Do(ann, "3002", "tessarin_seq=1&tessarin_index=10&tessarin_level=33");
    Do(ann, "B003B", Fighters(1));
    // There is no PvP party, so the main one stands in.
    EXPECT_THAT(Do(ann, "B002", "battle_type=7")
                    .Rows("tessarins", {"slot", "lv", "tessarin_index", "skill_01", "atk", "def", "critical", "defence",
                                        "spd", "resist", "hp", "directatk", "ints", "avoid"}),
                ElementsAre("2 33 10 11 12 13 14 15 16 17 18 19 20 21"));
}

TEST_F(PlayerState, AKeyCostsDiamondsThatThePlayerMustHave) {
    // A key costs 5 here: 9 diamonds become 4 and the limit rises from 20 to 21. The remaining 4
    // do not pay for the next key, and av_lt drops from 200 to 199 with the next fight, so the
    // refused purchase added none.
    Change("diamond=9");
    const Reply bought = Do(ann, "4005", "ab_lt=1");
    EXPECT_EQ(bought.text, R"({"result":"1","diamond":"4","limit":{"fb_lt":"100","ab_lt":"21","av_lt":"200"}})");
    EXPECT_EQ(Ask(ann, "4005", "av_lt=1").Result(), kRefused);
    EXPECT_EQ(Do(ann, "4002", "battle_type=1&stage=11&difficulty=1").Number("av_lt"), 199);
}

TEST_F(PlayerState, MidnightRefillsEntriesOnceAndKeepsWhatIsEarned) {
    const std::string fresh = Do(ann, "4011").text;
    Do(ann, "4002", "battle_type=1&stage=11&difficulty=1");
    // Two entries are allowed each day. The first leaves 1, the second 0, and a third must not
    // push the count below zero.
    for (const int left : {1, 0, 0}) {
        EXPECT_EQ(Do(ann, "4007", "dungeon_type=0").Number("left_limit"), left);
        EXPECT_EQ(Do(ann, "D003B").Number("raid_count"), left);
    }
    Do(ann, "4010", "counts=1&rch=0");
    // The clock starts at noon, so this stops at 23:59:59, when nothing may be refilled yet. The
    // single second added below crosses midnight.
    now += kDay / 2 - 1;
    const Reply spent = Do(ann, "4011");
    EXPECT_THAT(
        (Texts{spent.Text("fr_ct"), spent.Text("ky_ct.av_lt"), spent.Text("dgn.if_pd"), spent.Text("raid.gd_ct")}),
        ElementsAre("1", "199", "2", "0"));

    now += 1;
    EXPECT_EQ(LogIn("Ann").Number("data.av_lt"), 200);
    EXPECT_EQ(Do(ann, "4011").text, fresh);

    Do(ann, "4009", "gidx=3&cnt=40");
    Do(ann, "4007", "dungeon_type=2");
    // Setting the clock back a day must not count as a new day, so the entry just used stays used.
    // Two days forward it is refilled, while the 40 stored under gidx 3 remain.
    now -= kDay;
    EXPECT_EQ(Do(ann, "4006").Number("data.dice_played"), 1);
    now += 2 * kDay;
    EXPECT_EQ(Do(ann, "4008").text, R"({"result":"1","counts":"0","data":[{"gidx":"3","cnt":"40"}]})");
}

TEST_F(PlayerState, AttendancePaysOnceADayAndBeginsAgainAfter28) {
    // The clock jumps two days per round, so a missed day does not break the series. Round 27 pays
    // day 28, and round 28 begins again with day 1.
    for (int day = 0; day < 30; ++day, now += 2 * kDay) {
        const Reply due = Do(ann, "L001");
        EXPECT_EQ(due.Number("count"), day % 28 + 1);
        EXPECT_THAT(due.Rows("data", {"day_seq"}), ElementsAre(due.Text("count")));
        EXPECT_GT(Do(ann, "L002").Number("reward_quantity"), 0);
        EXPECT_EQ(Ask(ann, "L002").Result(), kRefused);
        // Once the reward is taken, the list of due days stays empty until the date changes, and a
        // second claim is refused.
        EXPECT_THAT(Do(ann, "L001").Rows("data", {"day_seq"}), IsEmpty());
    }
    EXPECT_EQ(Do(ann, "6001").Number("gold"), 0);  // The client adds rewards itself.
}

TEST_F(PlayerState, AMissionPaysOnceWhenCompleteAndIsNewEachDay) {
    const auto first = [&] {
        return Do(ann, "L004").Rows("list", {"achievement_code", "complete_count", "status"})[0];
    };
    const Texts codes = Do(ann, "J005").Rows("achieve", {"achievement_code"});
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(Do(ann, "L003", "achievement_code=1&count=2").Number("status"), 0);
    EXPECT_EQ(Ask(ann, "L005", "achievement_code=1").Result(), kRefused);
    // The goal is 3, so 2 + 70000 is cut to 3 and the status becomes 1, ready to be paid. The
    // claim makes it 2, after which further progress and claims have no effect.
    EXPECT_EQ(Do(ann, "L003", "achievement_code=1&count=70000").Number("status"), 1);
    Do(ann, "L005", "achievement_code=1");
    Do(ann, "L003", "achievement_code=1&count=1");
    EXPECT_EQ(Ask(ann, "L005", "achievement_code=1").Result(), kRefused);
    EXPECT_EQ(first(), "1 3 2");

    now += kDay;
    EXPECT_EQ(first(), "1 0 0");
    // The next day offers other missions: the second one of the old list is gone, while mission 1
    // is back at zero.
    EXPECT_THAT(Do(ann, "L004").Rows("list", {"achievement_code"}), Not(testing::Contains(codes[1])));
    Do(ann, "L003", "count=1&achievement_code=" + codes[1]);  // A late report must not hold up the client's queue.
}

TEST_F(PlayerState, OnlyItsOwnerTakesOrDeletesAMailAndReadsItInTheChosenLanguage) {
    const Player bob = Veteran("Bob");
    const Texts mails = Do(ann, "H001").Rows("mails", {"mail_seq"});
    ASSERT_EQ(mails.size(), 3u);
    // Bob goes first. The check at the top of the second round shows that his requests left Ann's
    // three mails unchanged, and then Ann sends the same ones with effect.
    for (const Player& sender : {bob, ann}) {
        EXPECT_THAT(Do(ann, "H001").Rows("mails", {"status"}), ElementsAre("0", "0", "0"));
        Do(sender, "H003", "status=1&mail_seq=" + mails[0]);
        Do(sender, "H004", "mail_seq=" + mails[1]);
    }
    // Mails follow the language chosen now, even those sent before the change. Of the three, the
    // second is deleted, and the first, now marked 1, has moved behind the one still at 0.
    Do(ann, "J004", "lang=1");
    EXPECT_THAT(Do(ann, "H001").Rows("mails", {"status", "title"}),
                ElementsAre("0 건설 지원금", "1 엠버킵에 오신 것을 환영합니다"));
}

}  // namespace
