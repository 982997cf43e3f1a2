/*
 * Tests CurlHttpClient against httplib servers that listen on loopback ports, with and without
 * TLS. Peer runs such a server on its own thread and offers a route for each behaviour needed,
 * from a plain echo to a request that hangs. The helper Post sends a request, waits for the
 * transfer and then calls Deliver, which is the step that runs the completion on the calling
 * thread. The last test starts the whole game against a peer whose certificate it does not accept.
 */
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "drive/Driver.h"
#include "toolkit/PopupCtrl.h"

namespace {

using platform::CurlHttpClient;
using platform::HttpResponse;
using testing::ElementsAre;

// The macro must be a string literal, since the compiler joins it with the suffix to form the
// path.
constexpr char kCertificate[] = LOOPBACK_CERTIFICATE ".crt";
constexpr char kKey[] = LOOPBACK_CERTIFICATE ".key";

template <typename Server>
class Peer {
public:
    template <typename... Arguments>
    explicit Peer(Arguments... arguments) : server(arguments...) {
        using httplib::Request;
        using httplib::Response;
        // A client may keep its connection open after a reply; the short timeout stops an idle one
        // from holding up the shutdown for long.
        server.set_keep_alive_timeout(1);
        // Called on the server's threads, which is why the counter is atomic.
        server.set_logger([this](const Request&, const Response&) { ++requests; });
        server.Post("/echo", [](const Request& request, Response& response) {
            // Puts the custom header in front of the body, so one comparison proves that both
            // arrived.
            response.body = request.get_header_value("X-Mark") + request.body;
        });
        server.Post("/port", [](const Request& request, Response& response) {
            // The client's port stays the same only while its connection is reused, so equal
            // answers to two requests mean one connection.
            response.body = std::to_string(request.remote_port);
        });
        server.Post(R"(/status/(\d+))", [](const Request& request, Response& response) {
            response.status = std::stoi(request.matches[1]);
            // Gives status 302 a working target: a client that followed the redirect would end in
            // a success and be noticed.
            response.set_header("Location", "/echo");
        });
        server.Post("/cut", [](const Request&, Response& response) {
            // Promises 100 bytes, writes 4 and then returns false on the next call, which ends the
            // response too early.
            response.set_content_provider(100, "text/plain", [](size_t sent, size_t, httplib::DataSink& sink) {
                return sent == 0 && sink.write("half", 4);
            });
        });
        server.Post("/hang", [this](const Request&, Response&) {
            // Tells the test that the request has arrived, then blocks until the peer is
            // destroyed. A promise can be fulfilled only once, so this route serves one request
            // per peer.
            hanging.set_value();
            released.get_future().wait();
        });
        // Binding comes before the thread starts, so the port is already known; the constructor
        // then waits until the server runs, and a request can be sent at once.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Peer() {
        // A handler stuck in the hanging route must be let go first, or the server's thread could
        // not finish and join would block.
        released.set_value();
        server.stop();
        thread.join();
    }

    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return (std::is_same_v<Server, httplib::Server> ? "http://" : "https://") + host + ":" + std::to_string(port) +
               path;
    }

    std::promise<void> hanging;
    std::atomic<int> requests = 0;

private:
    Server server;
    int port = 0;
    std::promise<void> released;
    std::thread thread;
};

// The completion must wait for Deliver, even though the transfer is over by then, and the second
// Deliver must not run it again. If nothing was delivered, at(0) throws and ends the test.
HttpResponse Post(CurlHttpClient& client, const std::string& url) {
    std::vector<HttpResponse> responses;
    client.Send({url, {"X-Mark: !"}, "param=", "tag"}, [&](const HttpResponse& got) { responses.push_back(got); });
    client.WaitForTransfers();
    EXPECT_TRUE(responses.empty()) << "completed off the main thread";
    client.Deliver();
    client.Deliver();
    EXPECT_EQ(responses.size(), 1U);
    return responses.at(0);
}

TEST(Http, PostsOverOneConnectionAndPastAnyProxy) {
    // Nothing is expected to listen on port 1, so a client that obeyed this variable would fail to
    // connect.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    Peer<httplib::Server> peer;
    CurlHttpClient client;

    const HttpResponse echo = Post(client, peer.Url("/echo"));
    EXPECT_TRUE(echo.succeeded);
    EXPECT_EQ(echo.body, "!param=");
    EXPECT_EQ(echo.tag, "tag");
    EXPECT_EQ(Post(client, peer.Url("/port")).body, Post(client, peer.Url("/port")).body);
    unsetenv("http_proxy");
}

TEST(Http, AnythingButAWholeSuccessFails) {
    Peer<httplib::Server> peer;
    CurlHttpClient client;
    EXPECT_TRUE(Post(client, peer.Url("/status/204")).succeeded);
    // Covers a redirect, two error statuses, a body cut short, a refused connection and a file
    // URL. The file exists and is readable, so the last one shows that the scheme itself is
    // refused and none of its text reaches the body.
    for (const std::string& url :
         {peer.Url("/status/302"), peer.Url("/status/404"), peer.Url("/status/500"), peer.Url("/cut"),
          std::string("http://127.0.0.1:1/"), std::string("file://") + kCertificate}) {
        const HttpResponse response = Post(client, url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_THAT(response.body, testing::Not(testing::HasSubstr("CERTIFICATE")));
        EXPECT_EQ(response.tag, "tag");
    }
}

TEST(Http, CancellingFreesTheWorkerAndCompletesNothing) {
    Peer<httplib::Server> peer;
    CurlHttpClient client;
    const auto never = [](const HttpResponse&) { ADD_FAILURE() << "a cancelled request completed"; };
    // With time limits of a day, only the cancellation can end this transfer.
    client.Send({.url = peer.Url("/hang"), .readTimeoutSeconds = 86400}, never);
    client.Send({.url = peer.Url("/echo")}, never);
    // Waits until the first request is inside its handler, so the cancellation hits a transfer
    // that is really under way and not one still queued.
    peer.hanging.get_future().wait();

    client.CancelAll();
    // Needs a free worker to succeed, and its calls to Deliver would also run any completion left
    // over from the cancelled requests.
    EXPECT_EQ(Post(client, peer.Url("/echo")).body, "!param=");
}

TEST(Http, CertificatesAreVerified) {
    Peer<httplib::SSLServer> peer(kCertificate, kKey);
    CurlHttpClient trusting(kCertificate);
    EXPECT_TRUE(Post(trusting, peer.Url("/echo")).succeeded);
    // The same server under another host name: knowing the certificate is not enough, the name in
    // it has to match too.
    EXPECT_FALSE(Post(trusting, peer.Url("/echo", "localhost")).succeeded) << "the certificate is for another name";
    // Without the certificate passed in, the client has no ground to accept this server.
    CurlHttpClient ordinary;
    EXPECT_FALSE(Post(ordinary, peer.Url("/echo")).succeeded);
}

TEST(Http, AnUntrustedServerEndsInTheNetworkPopup) {
    Peer<httplib::SSLServer> peer(kCertificate, kKey);
    drive::Options options;
    options.settings.serverUrl = peer.Url("/");
    drive::Driver game(options);
    game.Launch();
    EXPECT_EQ(game.Settle(), "");
    EXPECT_THAT(game.Popups(), ElementsAre(PK_NETWORK));
    // The connection is refused during the TLS handshake, so no request, and none of the data in
    // it, reaches the server.
    EXPECT_EQ(peer.requests, 0);
}

}  // namespace
