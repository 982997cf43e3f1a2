/*
 * Runs the client's command queue, its dispatcher and its JSON reading against fake HTTP, clock,
 * screen and log objects from the shared fixture. Queue tests call Send methods on the global
 * g_HttpCtrl, let Process and time move the queue, and play the server by answering the pending
 * request. Dispatcher tests skip the queue and hand an answer for a named command straight to
 * Receive, then look at which results are accepted and what reaches the global tables. Scanner
 * tests call the parsing and encoding helpers directly with small literal texts.
 */
#include <json/value.h>

#include <map>
#include <sstream>

#include "server/ClientFixture.h"
#include "server/Friends.h"
#include "server/Guild.h"
#include "server/JsonText.h"
#include "server/Rows.h"

using testing::HasSubstr;
using testing::Not;

namespace {

using Queue = ClientTest;
using Dispatcher = ClientTest;
using Scanner = ClientTest;

// Every command, by the results from 0 to 5 that count as done.
const std::map<std::string, std::string> kAccepted = {
    {"1",
     "0001 0003 1001 1003 1004 2001 2002 2003 2004 2005 3001 3001A 3002 3003 3003A 3004 3005 3007 4001 4002 4003 4004 "
     "4008 5001A 5002 5002A 5003 5004 6001 6002 7001 7002 8001 8002 9001 9002 9004 A001 A001B A002 B002 B003 B003B "
     "C001 C002 C003 C005 C006 C007 C008 C010 C012 D001A D002 D003 D003A D003B D003C D004A D004B D004C D005 D005A "
     "D005B D005C D006B D006C E003 E004 E005 E006 F001 F001A F002 F002B F003 F003A F003B G001 G004 G005 G005B G006 "
     "G007 G007A H001 H002 H003 H004 I001 I002 I005 J001 J004 L003"},
    {"12", "0002 9003 C004 D004 E002 G002 I003 I004"},
    {"13", "9005 C009 D001"},
    {"14", "F004"},
    {"123", "1002 G003B"},
    {"1234", "G003"},
    {"12345", "C011"},
    {"012345", "3006 4005 4006 4007 4009 4010 4011 6002A 6002B F001B F001C J002 J003 J005 L001 L002 L004 L005"},
};

// The empty braces stand for a default-constructed iterator, which marks the end of the stream, so
// the list is built from whitespace-separated words and an empty text gives an empty list.
Lines Words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

// The returned string is copied from c_str() before the temporary Row dies, and it ends at the
// first zero byte.
std::string Scan(std::string_view text, std::string_view key) { return Row(text).Text(key).c_str(); }

TEST_F(Queue, SendsOneRequestAtATimeInOrder) {
    // The clock stands just above 32 bits, and the tag expected below is "7l": only the low part
    // of 0x100000007, which is 7, goes into it.
    clock.Set(0x1'0000'0007);
    g_HttpCtrl->SendCheckTutorial();
    g_HttpCtrl->SendControlMessage(12);
    g_HttpCtrl->SendDeleteHero(3);
    // Process counts all three entries, the local message included, although only the first
    // request goes out until it is answered.
    EXPECT_EQ(g_HttpCtrl->Process(), 3);
    Wait(5);
    ASSERT_EQ(http.requests.size(), 1U);
    const platform::HttpRequest& request = http.requests[0];
    EXPECT_EQ(request.url, "https://game.test/cmd1002?user_seq=5");
    EXPECT_EQ(request.body, "param=");
    EXPECT_EQ(request.tag, "7l");
    EXPECT_TRUE(request.headers.empty());
    // The local message needs no server, yet it keeps its place in the order and is not shown
    // while the request before it is open.
    EXPECT_EQ(screen.messages, Messages{});

    EXPECT_EQ(AnswerAll(), (Lines{"cmd1002?user_seq=5", "cmd3003?user_seq=5&tessarin_seq=3"}));
    EXPECT_EQ(screen.messages, (Messages{{SM_LOCAL, 12}}));
    EXPECT_EQ(g_HttpCtrl->GetNetState(), 0);
}

TEST_F(Queue, AFailureWaitsBehindThePopupAndIsSentAgain) {
    // Pairs a bad answer with the code that must end the popup text. Each code begins with 3003,
    // the number of the command sent here. After it comes the result itself for a refused result
    // (2), 9000 for a result that is absent or not a plain value, and 1779 for text that is no
    // usable JSON object, is nested too deeply or is too long for the answer buffer.
    const std::pair<std::string, std::string> kFailures[] = {
        {R"({"result":"2"})", "(30032)"},
        {"{}", "(30039000)"},
        {R"({"result":["1"]})", "(30039000)"},
        {"<html>", "(30031779)"},
        {R"(["1"])", "(30031779)"},
        {std::string(5000, '['), "(30031779)"},
        {Success("pad", '"' + std::string(kAnswerBufferSize, 'x') + '"'), "(30031779)"},
    };
    g_HttpCtrl->SendDeleteHero(3);
    const std::string line = FailTransfer();
    ASSERT_EQ(TopKind(), PK_NETWORK);
    EXPECT_EQ(g_PopupCtrl->Top()->title, "Network Error");
    for (const auto& [answer, ending] : kFailures) {
        // Nothing may go out while the popup is open; the failed entry stays at the head until
        // reSendPacket sends the same line again.
        EXPECT_EQ(NextRequest(), "");
        ClosePopups();
        g_HttpCtrl->reSendPacket();
        EXPECT_EQ(Answer(answer), line);
        Wait(20);
        EXPECT_EQ(TopKind(), PK_NETWORK);
        EXPECT_TRUE(ShowsText(ending)) << ending << " in " << renderer.text;
    }
    g_HttpCtrl->reSendPacket();
    EXPECT_EQ(AnswerAll(), Lines{line});
}

TEST_F(Queue, AnAnswerToAnOlderRequestIsAFailedTransfer) {
    g_HttpCtrl->SendDeleteHero(3);
    NextRequest();
    // Body and success flag are both good, so only the tag, which belongs to another request, can
    // cause the failure. The entry stays in the queue as sent.
    g_HttpCtrl->onHttpRequestCompleted({"1l", true, std::string(kSuccess)}, httpCallback);
    EXPECT_EQ(TopKind(), PK_NETWORK);
    EXPECT_EQ(g_HttpCtrl->entries[0].state, QS_SENT);
}

TEST_F(Queue, RefusesWholeWhatDoesNotFitAndLogsNoSecret) {
    log.lines.clear();
    // A password of 1007 characters does not fit, and the login is dropped whole instead of being
    // sent with a shortened password.
    g_HttpCtrl->SendLogin2("a@b.c", "hunter2" + std::string(1000, 'x'));
    EXPECT_EQ(g_HttpCtrl->GetNetState(), 0);
    // A text of exactly kMaxUrlLength is still accepted. It takes the first place, so the 199
    // requests that follow fill the queue to 200 and the last login finds no room.
    EXPECT_EQ(g_HttpCtrl->Insert("CMD8001", std::string(kMaxUrlLength, 'x'), QM_RETRY), 1);
    for (int i = 0; i < 199; ++i) g_HttpCtrl->SendDeleteHero(i);
    g_HttpCtrl->SendLogin2("a@b.c", "hunter2");
    EXPECT_EQ(g_HttpCtrl->GetNetState(), 200);
    // Just the two refused logins are logged, by command name and without the password.
    EXPECT_THAT(log.lines, testing::SizeIs(2));
    EXPECT_THAT(log.lines, testing::Each(testing::AllOf(HasSubstr("CMD0002"), Not(HasSubstr("hunter2")))));
}

TEST_F(Dispatcher, EachCommandAcceptsItsOwnResults) {
    int commands = 0;
    for (const auto& [expected, codes] : kAccepted) {
        for (const std::string& code : Words(codes)) {
            std::string accepted;
            // The results are tried in ascending order, so the collected string compares directly
            // with the map key: a command that takes 1 and 3 yields "13".
            for (const char result : std::string("012345")) {
                const std::string answer = std::string(R"({"result":")") + result + R"(","info":{"version":"70"}})";
                if (Receive("CMD" + code, answer)) accepted += result;
            }
            EXPECT_EQ(accepted, expected) << code;
            EXPECT_FALSE(Receive("CMD" + code, "busy")) << code;
            ++commands;
        }
    }
    // Catches a command lost from the table, which the loops alone would not notice.
    EXPECT_EQ(commands, 129);
    EXPECT_FALSE(Receive("CMDZ001", kSuccess));
}

TEST_F(Dispatcher, NoNumberFromTheServerLeadsOutOfATable) {
    const Lines members = Words(
        "list ranking matchings members friends campaigns mails decks tessarins status data "
        "city_ranking opponent my_guild raids frag bt_st achieve guildlist guild history");
    const Lines keys = Words(
        "building_index building_seq building_level status rank ranking slot city_index gidx bt g1 "
        "g2 g_sq g_id g_lv ex_up it_1 itsq itix gnsq members tessarin_01 tessarin_index lv st grade "
        "max_unit max_inventory forces reward_index mail_type ct levelup_time");
    // The values cover the smallest int, a number too big for 64 bits, a negative index, and small
    // numbers that are valid for some tables and past the end of others.
    for (const std::string value : {"-2147483648", "99999999999999999999", "-1", "5", "9", "99"}) {
        std::string fields;
        // One row carries all the keys with the same value, and each member gets that row, so a
        // command finds its fields whichever list it reads. The leading comma is cut off by
        // substr(1) below.
        for (const std::string& key : keys) fields += ",\"" + key + "\":\"" + value + '"';
        std::string answer = R"({"result":"1")";
        for (const std::string& member : members) answer += ",\"" + member + "\":[{" + fields.substr(1) + "}]";
        for (const auto& [accepted, codes] : kAccepted) {
            for (const std::string& code : Words(codes)) {
                // Result 1 is in each accepted set, so a hostile number must not turn the answer
                // into a failure. J001 alone refuses it; this answer has no info member, unlike
                // the one in the test above.
                EXPECT_EQ(Receive("CMD" + code, answer + "}"), code != "J001") << code << " with " << value;
            }
        }
        EXPECT_TRUE(InRange(g_GuildPerSonCnt, 0, kMaxGuildMembers));
        EXPECT_TRUE(InRange(g_Inventory->itemCapacity, kStartCapacity, kMaxItems));
        EXPECT_TRUE(InRange(g_UserForces, 1, kFactions));
        EXPECT_TRUE(InRange(g_Friend[0].hero, 0, 152));
    }
}

TEST_F(Scanner, ReadsRootValuesOfAnyType) {
    Json::Value root;
    ASSERT_TRUE(ParseJsonObject(R"({"a":" -12x","b":true,"c":null,"d":34,"e":{},"f":"99999999999","g":1e300})", root));
    // The third argument is the default, returned here for null, an object and a missing key.
    // Other values read like text up to the first character that is no digit: " -12x" gives -12,
    // true gives 0 and 1e300 gives 1. Too large a number stops at INT32_MAX.
    const auto read = [&](const char* key) { return CHttpCtrl::Convert_JsontoInt(root, key, "7"); };
    EXPECT_EQ(Figures(read("a"), read("b"), read("c"), read("d"), read("e"), read("f"), read("g"), read("z")),
              Figures(-12, 0, 7, 34, 7, INT32_MAX, 1, 7));
    EXPECT_EQ(CHttpCtrl::Convert_JsontoLong(root, "f"), 99999999999);
}

TEST_F(Scanner, FindsWholeKeysAndDecodesTheirValues) {
    EXPECT_EQ(Scan(R"({"user_seq":"1","seq":"2"})", "seq"), "2");
    EXPECT_EQ(Scan(R"({"user_seq":"1"})", "user"), "");
    // The escaped quotes make "b":"9" part of the value of a, so the search must step over strings
    // as a whole to reach the real key.
    EXPECT_EQ(Scan(R"({"a":"x\",\"b\":\"9","b":"3"})", "b"), "3");
    EXPECT_EQ(Scan(R"({"a":"\"q\" \\n\/\n\uD55C\ud83d\ude00\\"})", "a"), "\"q\" \\n/\n한😀\\");
    EXPECT_EQ(Scan(R"({"a":"cut off\)", "a"), "cut off");

    // The span covers five of the six bytes. The first character takes three and the second would
    // need six, so it is left out whole; the dots show that no terminator is written and the rest
    // stays untouched.
    std::array<char, 6> field{'.', '.', '.', '.', '.', '.'};
    EXPECT_EQ(CHttpCtrl::ParseFromString(std::span(field).first(5), R"({"a":"한국"})", "a"), 2);
    EXPECT_EQ(std::string(field.begin(), field.end()), "한...");
}

TEST_F(Scanner, CutsMembersOutOfTheAnswer) {
    // Spans hold the first and last position of each object, both inclusive. For arrays they count
    // from behind the opening bracket, so {"a":"1"} is 0 to 8 and the next object starts at 10;
    // for objects they count from the first brace. The order of the cases matters: where the
    // member is not found or is null, the buffer must still hold the cut of the case before.
    const struct {
        const char* answer;
        int mode;
        std::vector<Point> spans;
        const char* cut;
    } kCases[] = {
        {R"({"list":[{"a":"1"},{"a":"2"}]})", SCAN_ARRAY, {{0, 8}, {10, 18}}, R"([{"a":"1"},{"a":"2"})"},
        {R"({"other":[{"a":"3"}]})", SCAN_ARRAY, {}, R"([{"a":"1"},{"a":"2"})"},
        {R"({"mylist":[{"a":"],"}],"b":[{}]})", SCAN_ARRAY, {{0, 9}}, R"([{"a":"],"})"},
        {R"({"n":"listX:[{","list":[]})", SCAN_ARRAY, {}, "["},
        {R"({"list":[{},{},{},{}]})", SCAN_ARRAY, {{0, 1}, {3, 4}, {6, 7}}, "[{},{},{},{}"},
        {R"({"list":{"a":"}"},"b":{}})", SCAN_ALL_OBJECTS, {{0, 8}, {14, 15}}, R"({"a":"}"},"b":{})"},
        {R"({"list":{"a":"{"},"b":{}})", SCAN_FIRST_OBJECT, {{0, 8}}, R"({"a":"{")"},
        {R"({"list":null})", SCAN_FIRST_OBJECT, {}, R"({"a":"{")"},
    };
    for (const auto& test : kCases) {
        g_HttpCtrl->recvBuf = test.answer;
        // There is room for three spans only, so the case with four objects reports three although
        // its cut contains all four.
        std::vector<Point> spans(3);
        spans.resize(
            g_HttpCtrl->MakeJsonBuffer("list", static_cast<int>(g_HttpCtrl->recvBuf.size()), test.mode, spans));
        EXPECT_EQ(spans, test.spans) << test.answer;
        EXPECT_EQ(g_HttpCtrl->arrayBuf.view(), test.cut);
    }
}

// The first member lacks building_level. CMDC006 reads on into the next member and takes its 9,
// while CMDC008 stays within the row and stores 0.
TEST_F(Scanner, AMissingKeyIsBorrowedInOneKindOfListAndZeroInTheOther) {
    const std::string answer = Success("members", R"([{"user_seq":"1"},{"user_seq":"2","building_level":"9"}])");
    Receive("CMDC006", answer);
    Receive("CMDC008", answer);
    EXPECT_EQ(Figures(g_GuildPerson[0].buildingLevel, g_GuildWaitPerson[0].buildingLevel), Figures(9, 0));
}

TEST_F(Scanner, WritesAddressesAndJson) {
    // A space becomes %20 and not a plus sign, é is encoded as its two UTF-8 bytes, and the hex
    // letters are lower case.
    EXPECT_EQ(CHttpCtrl::urlencode("a b&é-._~Z9%+"), "a%20b%26%c3%a9-._~Z9%25%2b");
    // Keys come out sorted, and of two equal keys the later value wins, here 7 over 6.
    EXPECT_EQ(CHttpCtrl::MakeJson(Lines{"user_code", "cmd", "user_code"}, Lines{"6", "\"한\"", "7"}),
              "{\"cmd\":\"\\\"한\\\"\",\"user_code\":\"7\"}\n");
}

}  // namespace
