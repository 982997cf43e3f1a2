/*
 * Plays the headless game against a server and tells when it has come to rest. Prepare sets up the
 * clock, the folders and, where needed, a local server, and has to run before Launch, which hands
 * the settings to the game. From then on Settle runs frames until nothing is pending, and
 * EnterLobby alternates it with taps to get from the title to an uncovered lobby. Failures travel
 * back as Problem texts, mostly with State attached; an empty one means success.
 */
#include "drive/Driver.h"

#include <arpa/inet.h>
#include <json/json.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "core/FileManager.h"
#include "core/NetWorkCtrl.h"
#include "core/Process.h"
#include "lobby/Lobby.h"
#include "lobby/Overlays.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/PopupCtrl.h"

namespace drive {
namespace {

// Counted in frames, for each call of SettleOnce.
constexpr int kLongestSettle = 2000;
constexpr int kQuietFrames = 2;  // the second is drawn with everything in place
constexpr int kMostNotices = 5;
constexpr Point kNoticeClose{1069, 50};
constexpr Point kDailyBoardClose{1011, 78};

const char* ScreenName() {
    if (IsLoading()) return "loading";
    switch (g_ProcState) {
        case PS_LOGO: return "logo";
        case PS_TITLE: return "title";
        case PS_LOBBY: return "lobby";
        case PS_BATTLE: return "battle";
        default: return "ending";
    }
}

Json::Value ToJson(const Button& button) {
    Json::Value json;
    json["id"] = button.id;
    for (const int side : {button.area.x, button.area.y, button.area.width, button.area.height}) {
        json["rect"].append(side);
    }
    if (!button.enabled) json["disabled"] = true;
    return json;
}

// "http://host:port/path" with another host and port.
std::string Redirected(std::string_view url, int port) {
    const size_t host = url.find("://");
    const size_t path = url.find('/', host == url.npos ? 0 : host + 3);
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path == url.npos ? "/" : url.substr(path));
}

}  // namespace

RefusingHttpClient::RefusingHttpClient() : closedSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 in the zeroed address makes the system pick a free one, which getsockname then reads
    // back. Holding the socket bound keeps other programs off that port. If either call fails,
    // closedPort stays 0 and Send redirects nothing.
    if (bind(closedSocket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(closedSocket, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
        closedPort = ntohs(address.sin_port);
    }
}

RefusingHttpClient::~RefusingHttpClient() {
    if (closedSocket >= 0) close(closedSocket);
}

void RefusingHttpClient::Send(platform::HttpRequest request, Completion completion) {
    // The hook is asked before the port is checked, so once set it sees each request.
    if (hook && hook(request.url) && closedPort != 0) request.url = Redirected(request.url, closedPort);
    CurlHttpClient::Send(std::move(request), std::move(completion));
}

Driver::Driver(Options options) : HeadlessGame(std::move(options)) {}

Problem Driver::Prepare() {
    if (!clock.SetLocalTime(options.clock)) return "--clock: expected \"YYYY-MM-DD HH:MM:SS\"";
    if (Problem problem = desktop::PrepareFolders(options); !problem.empty()) return problem;
    if (!options.settings.serverUrl.empty()) return {};

    localserver::Options local = desktop::LocalServerOptions(options.data);
    // The server lives on the game's virtual time, in seconds, so Skip moves both together. It is
    // a member of the subclass and is therefore destroyed before the clock it reads.
    local.clock = [this] { return clock.NowMs() / 1000; };
    local.seed = options.seed;
    // True just for the temporary folder, whose contents go when this object does.
    local.cheapHashing = options.data == tempFolder.Path();
    local.flushToDisk = false;
    server = std::make_unique<localserver::LocalServer>(std::move(local));
    if (!server->Start()) return "the local server cannot start: " + server->Error();
    // Changes the settings that Launch later copies or passes to GameApp.
    desktop::PointAt(*server, options.settings);
    return {};
}

void Driver::FinishTransfers() {
    http.WaitForTransfers();
    http.Deliver();
}

// Waits in real time, and not for ever: the server may drop a line.
void Driver::ChatLineSent() {
    using namespace std::chrono_literals;
    // The virtual clock stands still inside a frame, so a limit measured on it would never be
    // reached.
    const auto limit = std::chrono::steady_clock::now() + 3s;
    while (g_NetWorkCtrl->IsConnected() && !g_NetWorkCtrl->HasReceived() && std::chrono::steady_clock::now() < limit) {
        std::this_thread::sleep_for(1ms);
    }
}

bool Driver::IsSettled() const {
    if (IsLoading() || NextState != PS_NONE || host.IsBusy()) return false;
    if (g_NetWorkCtrl->IsConnected() && g_NetWorkCtrl->HasReceived()) return false;
    const int requests = g_HttpCtrl->GetNetState();
    // A queue that is not empty counts as settled only behind a network or fatal pop-up, because
    // it then waits for an answer from the player and more frames would not help.
    if (requests == 0) return g_ProcState != PS_LOGO;
    const std::vector<int> kinds = Popups();
    return std::ranges::any_of(kinds, [](int kind) { return kind == PK_NETWORK || kind == PK_FATAL; });
}

// Each round answers the topmost pop-up if it is a network failure, then settles again. After ten
// answers the pop-up is left standing and no problem is reported, so callers have to look at the
// screen themselves.
Problem Driver::Settle() {
    constexpr int kMostRetries = 10;
    Problem problem = SettleOnce();
    for (int retry = 0; problem.empty() && retriesFailures && retry < kMostRetries; ++retry) {
        const std::vector<int> kinds = Popups();
        if (kinds.empty() || kinds.back() != PK_NETWORK) break;
        ++retries;
        // Pop-up buttons are numbered by their place in the stack: with three open, top is 3 and
        // the id is UI_POPUP_FIRST + 2.
        problem = Press(UI_POPUP_FIRST + g_PopupCtrl->top - 1);
        if (problem.empty()) problem = SettleOnce();
    }
    return problem;
}

Problem Driver::SettleOnce() {
    for (int frame = 0, quiet = 0; quiet < kQuietFrames && app && !HasEnded(); ++frame) {
        if (frame == kLongestSettle) return "still busy after " + std::to_string(frame) + " frames: " + State();
        Wait();
        // One busy frame starts the count again: settled, busy, settled, settled takes four
        // frames. A game that ends also leaves the loop, without a problem.
        quiet = IsSettled() ? quiet + 1 : 0;
    }
    return {};
}

Problem Driver::EnterLobby(const Player& player) {
    host.account = player.Account();
    if (player.korean) host.country = "KR";
    Launch();
    // Launch runs no frame, so the key is in place before the first one.
    g_FileManager->SaveID(host.account);
    return EnterLobby();
}

Problem Driver::EnterLobby() {
    if (Problem problem = Settle(); !problem.empty()) return problem;
    // A player who went straight on to the lobby needs no tap, and with a pop-up open the tap
    // could land on it.
    if (g_ProcState == PS_TITLE && Popups().empty()) Tap(kCentre);
    if (Problem problem = Settle(); !problem.empty()) return problem;
    return Lobby() != nullptr ? DismissNotices() : "the lobby was not reached: " + State();
}

// Closes one cover at a time, pop-ups first, and settles after each because closing one may bring
// up the next. A pop-up of another kind is left alone and ends in the error.
Problem Driver::DismissNotices() {
    for (int notice = 0; notice < kMostNotices; ++notice) {
        if (const Popup* popup = g_PopupCtrl->Top()) {
            if (popup->kind != PK_NOTICE) break;
            Press(UI_POPUP_FIRST + g_PopupCtrl->top - 1);
        } else if (g_Notice != 0 || g_bDownloadNotice != 0) {
            Tap(kNoticeClose);
        } else if (g_ShowDaily > 0) {
            Tap(kDailyBoardClose);
        } else {
            return {};
        }
        if (Problem problem = Settle(); !problem.empty()) return problem;
    }
    return "the lobby is still covered: " + State();
}

CLobby* Driver::Lobby() {
    // The cast relies on g_Proc holding a CLobby whenever the state is PS_LOBBY and nothing is
    // loading.
    return g_ProcState == PS_LOBBY && !IsLoading() ? static_cast<CLobby*>(g_Proc.get()) : nullptr;
}

std::vector<int> Driver::Popups() {
    std::vector<int> kinds;
    for (int i = 0; i < g_PopupCtrl->top; ++i) kinds.push_back(g_PopupCtrl->popups[i].kind);
    return kinds;
}

std::string Driver::State() const {
    Json::Value state;
    state["screen"] = HasEnded() ? "ended" : ScreenName();
    state["window"] = Lobby() != nullptr ? Lobby()->windowState : LW_NONE;
    state["queue"] = g_HttpCtrl->GetNetState();
    // Set beforehand so that empty lists are written as [] and not left out or null.
    state["popups"] = state["buttons"] = Json::arrayValue;
    for (const int kind : Popups()) state["popups"].append(kind);
    for (const Button& button : Buttons()) state["buttons"].append(ToJson(button));
    for (const int resource : {RES_GOLD, RES_DIAMOND, RES_LUMBER, RES_FOOD, RES_GEM, RES_STONE}) {
        state["balances"][std::string(ResourceWord(resource))] = BalanceOf(resource);
    }
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(state);
}

}  // namespace drive
