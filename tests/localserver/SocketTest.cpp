/*
 * Tests the server over loopback sockets: Fetch makes HTTP requests with libcurl, and ChatClient
 * exchanges length-prefixed frames over plain TCP. The fixture's in-process Ask reaches the same
 * server, so a test can prepare state one way and check it the other way. Word, Frame and Line
 * build the outgoing chat bytes, and Receive undoes the framing of the answers. SetUp must have
 * started the server before its URL or chat port is used.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "ServerFixture.h"

using localserver::Fault;
using localserver::LocalServer;
using testing::HasSubstr;

namespace {

struct Transfer {
    CURLcode code;
    long status = 0;
    std::string body;
};

// libcurl takes any return value other than the number of bytes offered as a write error, so the
// whole count is returned.
std::size_t Collect(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

Transfer Fetch(const std::string& url, bool post = true) {
    Transfer transfer{};
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    // An empty proxy name overrides proxy variables in the environment, which could otherwise
    // divert loopback requests.
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    // Setting a body is what turns the request into a POST; without it libcurl sends a GET.
    if (post) curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, "param=");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &transfer.body);
    transfer.code = curl_easy_perform(curl.get());
    // The status stays 0 if the connection ended before any response line arrived.
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &transfer.status);
    return transfer;
}

// Four bytes, lowest first, of which only two carry the value: 60000 is 0xEA60 and becomes 60 EA
// 00 00 in hex. Sizes above 65535 would lose their upper bits.
std::string Word(std::size_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8), 0, 0}; }

std::string Frame(const std::string& text) { return Word(text.size()) + text; }

// The message is pasted in as it stands, so the caller must already have escaped it for JSON. The
// closing line break counts towards the frame's length.
std::string Line(const Player& speaker, const std::string& json) {
    return Frame(R"({"cmd":"cmd202","message":")" + json + R"(","user_code":")" + speaker.seq + "\"}\n");
}

class ChatClient {
public:
    explicit ChatClient(int port) {
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        // With a time limit on receiving, a message that never comes fails the test instead of
        // hanging it.
        const timeval patience{.tv_sec = 30};
        setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(handle, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~ChatClient() { close(handle); }

    void Send(const std::string& bytes) { EXPECT_EQ(send(handle, bytes.data(), bytes.size(), 0), std::ssize(bytes)); }

    // The header is two words, the length of the body and then the constant 102. The unsigned
    // casts keep bytes from 0x80 upwards from turning negative: 2C 01 in hex reads as 44 + 256 =
    // 300.
    Reply Receive() {
        const std::string header = Read(8);
        EXPECT_EQ(header.substr(4), Word(102));
        return Reply(Read(static_cast<unsigned char>(header[0]) | static_cast<unsigned char>(header[1]) << 8));
    }

    // Only an orderly end of the stream makes recv return 0; a timeout or an error gives -1 and so
    // counts as not closed. Pending messages must be received first, or a byte of them is read
    // here instead.
    bool IsClosedByServer() {
        char byte = 0;
        return recv(handle, &byte, 1, 0) == 0;
    }

private:
    std::string Read(std::size_t count) {
        std::string bytes(count, 0);
        // TCP may deliver a frame in pieces, so MSG_WAITALL waits until the whole count is there.
        EXPECT_EQ(recv(handle, bytes.data(), count, MSG_WAITALL), std::ssize(bytes));
        return bytes;
    }

    // Opened by the member initialiser, so the socket exists before the constructor's body
    // configures and connects it.
    int handle = socket(AF_INET, SOCK_STREAM, 0);
};

class Sockets : public ServerFixture {
protected:
    void SetUp() override { ASSERT_TRUE(server->Start()) << server->Error(); }

    // Registered during construction, before SetUp starts the sockets; this works because Register
    // goes through Handle directly.
    Player ann = Register("Ann");
};

TEST_F(Sockets, AFaultKeepsTheRequestFromItsCommand) {
    const std::string target = "cmd6002?user_seq=" + ann.seq + "&gold=5&update_key=" + ann.updateKey;
    Texts seen;
    const auto send = [&](Fault fault) {
        // Each call replaces the hook, so the next request gets the new fault while seen goes on
        // collecting.
        server->SetRequestHook([&seen, fault](std::string_view request) {
            seen.emplace_back(request);
            return fault;
        });
        return Fetch(server->Url() + target);
    };
    EXPECT_EQ(send(Fault::kStatus500).status, 500);
    EXPECT_THAT(send(Fault::kNotJson).body, testing::StartsWith("<html>"));
    EXPECT_EQ(send(Fault::kCutOff).code, CURLE_PARTIAL_FILE);
    EXPECT_NE(send(Fault::kDropped).code, CURLE_OK);
    // All five requests ask for 5 gold, so a balance of 5 shows that the four faulty ones did not
    // reach the command.
    EXPECT_EQ(Reply(send(Fault::kNone).body).Number("balance"), 5);
    // The server is stopped before seen is compared, since the hook appends to it while requests
    // are served.
    server->Stop();
    EXPECT_EQ(seen, Texts(5, "/" + target));
}

TEST_F(Sockets, AnnouncesVersionMaintenanceAndTheNoticeOfEachLanguage) {
    EXPECT_EQ(Ask("J001").text, R"({"result":"1","info":{"version":"70","system_popup":"0"}})");
    const ScratchFolder folder;
    // The explicit length keeps the zero byte; without it the string would end after PNG.
    const std::string picture("\x89PNG\0\r\n", 7);
    std::ofstream(folder.path + "/ko.png", std::ios::binary) << picture;
    // The position in noticeFiles is the lang of the request: 0 has no file and gets an empty URL,
    // 1 gets the picture.
    server->Announce({.version = 71, .maintenance = true, .noticeFiles = {"", folder.path + "/ko.png"}});

    EXPECT_EQ(Ask("J001").text, R"({"result":"1","info":{"version":"71","system_popup":"1"}})");
    EXPECT_EQ(Ask("J003?lang=0").Text("notice.file_url"), "");
    EXPECT_EQ(Fetch(Ask("J003?lang=1").Text("notice.file_url"), false).body, picture);
}

TEST_F(Sockets, ComesBackOnItsPortsAndSaysWhyItCannotStart) {
    const std::string url = server->Url() + "cmd1001?nick_name=Ann";
    // Each set of options claims one port that is already in use. The sum in the expected message
    // is that port, the other one being left at 0.
    for (const localserver::Options& clash :
         {localserver::Options{.port = server->Port()}, localserver::Options{.chatPort = server->ChatPort()}}) {
        LocalServer second(clash);
        EXPECT_FALSE(second.Start());
        EXPECT_THAT(second.Error(), HasSubstr("port " + std::to_string(clash.port + clash.chatPort)));
    }

    ChatClient chat(server->ChatPort());
    chat.Send(Line(ann, "hello"));
    // Waiting for the echo proves that the server has taken the connection on, and it empties the
    // stream so that the next read can see its end.
    chat.Receive();
    server->Stop();
    EXPECT_TRUE(chat.IsClosedByServer());
    EXPECT_EQ(Fetch(url).code, CURLE_COULDNT_CONNECT);
    ASSERT_TRUE(server->Start()) << server->Error();
    // The URL was taken before the stop, so an answer here shows that the port is the same after
    // the restart.
    EXPECT_EQ(Fetch(url).body, R"({"result":"2"})");

    const ScratchFolder folder;
    // One database path is a file of plain text, the other lies in a folder that does not exist.
    // Both must fail with the path in the error, and Handle must still answer afterwards.
    std::ofstream(folder.path + "/text.db") << std::string(200, 'x');
    for (const std::string& file : {folder.path + "/text.db", folder.path + "/missing/game.db"}) {
        LocalServer broken({.database = file});
        EXPECT_FALSE(broken.Start());
        EXPECT_THAT(broken.Error(), HasSubstr(file));
        EXPECT_EQ(broken.Handle("/cmdJ001"), R"({"result":"0"})");
    }
}

TEST_F(Sockets, ChatReachesEveryoneUnderTheNameAndFaceOfTheSpeakersAccount) {
    // Puts 33 into the second place of the deck; the chat line must show it as face_code, not the
    // 0 that the client claims below.
    Do(ann, "A002", Deck(4, {1, 33}));
    ChatClient speaker(server->ChatPort());
    ChatClient listener(server->ChatPort());
    const std::string second = Line(ann, "two");
    speaker.Send(Frame(R"({"cmd":"cmd201","face_code":"0","nick_name":"Impostor","user_code":"-1"})") +
                 Line(ann, R"(\uc548녕 \"{x}\")") + second.substr(0, 2));
    for (ChatClient* client : {&speaker, &listener}) {
        EXPECT_EQ(client->Receive().text, R"({"result":"1","is_validate":"true","nick_name":"Ann","face_code":"33",)"
                                          R"("time":"12:00","message":"안녕 \"{x}\""})");
    }
    speaker.Send(second.substr(2));
    EXPECT_EQ(listener.Receive().Text("message"), "two");
}

TEST_F(Sockets, ChatDropsBadLinesAndOversizedPeersAndGoesOn) {
    const Player blocked = Register("Eve");
    server->SetBlocked(std::stoi(blocked.seq), true);
    ChatClient client(server->ChatPort());
    ChatClient flooder(server->ChatPort());
    // Sends only a length word and no body: the announced size alone must make the server hang up.
    flooder.Send(Word(60000));
    EXPECT_TRUE(flooder.IsClosedByServer());
    // The temporary client closes at the end of the statement, leaving a frame of which only the
    // length word and 16 bytes arrived.
    ChatClient(server->ChatPort()).Send(Line(ann, "cut off").substr(0, 20));

    // Every frame except the last must be dropped without an answer. Had one been passed on,
    // Receive would return it first, in place of the final message.
    client.Send(Frame("") + Frame("[1]") + Frame(std::string(1020, '[')) + Frame(R"({"cmd":"cmd202","message":{}})") +
                Line({"-1"}, "stranger") + Line(blocked, "blocked") + Line(ann, "") + Line(ann, "still here"));
    EXPECT_EQ(client.Receive().Text("message"), "still here");
}

}  // namespace
