// A seeded random player on a new, a rich and a full account: taps, drags, typing, clock jumps, trips to the
// background, the back key, and now and then the game started anew on the same phone. Nothing may crash, show a missing
// frame or file, or keep the player on a screen it cannot leave; and every login anew after an empty queue must find
// the heroes, items, buildings and balances where they were.
//
// EMBERKEEP_SOAK_FRAMES says how many frames are played in all, shared evenly over the account kinds and the seeds;
// EMBERKEEP_SOAK_SEED moves the seeds on. A failure names its seed and step: the same seed plays the same game.

#include <atomic>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>

#include "core/HostCalls.h"
#include "core/Inventory.h"
#include "core/Text.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/HttpCtrl.h"
#include "support/Journey.h"
#include "toolkit/PopupCtrl.h"

namespace {

enum AccountKind { ACCOUNT_NEW, ACCOUNT_RICH, ACCOUNT_FULL, kAccountKinds };
constexpr const char* kAccountNames[] = {"new", "rich", "full"};

constexpr int kSeeds = 4;
constexpr int64_t kShortRun = 20'000 * kAccountKinds;
// A run of this many frames must have opened every window of the lobby, even from a new account.
constexpr int64_t kFramesToSeeEverything = 200'000;
// The same screen, window and pop-ups for this long, or no live button at all for the second figure, is a screen
// that the player cannot leave.
constexpr int64_t kFramesOnOneScreen = 30'000;
constexpr int64_t kFramesWithoutButton = 3'000;
constexpr Point kSky{569, 150};

// The resources that buildings produce: a new login may find more of them, never less.
constexpr int kProduced[] = {RES_GOLD, RES_FOOD, RES_LUMBER, RES_STONE, RES_GEM};
constexpr int kKept[] = {RES_DIAMOND};

int64_t FromEnvironment(const char* name, int64_t otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::atoll(value) : otherwise;
}

std::string Repeat(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts{
        "Ann",        "불씨영주",       "ann@example.org", "long secret",     "",           "   ", "12345678",
        "영주 Ann 7", Repeat("x", 300), Repeat("불", 120), Repeat("가a", 40), "%s%n'\"; --"};
    return texts;
}

// What a login must find again. Rows name each other by seq, since indexes need not survive a login.
struct Holdings {
    std::map<int, std::string> heroes;
    std::map<int, std::string> items;
    std::vector<std::string> base;  // the buildings by seq, kind and tile (levels rise with time), the slots and leader
    std::map<int, int> kept;
    std::map<int, int> produced;
};

Holdings Owned() {
    const CInventory& bag = *g_Inventory;
    Holdings owned;
    for (const _INVENHERO& hero : std::span(bag.heroes).first(bag.heroCount)) {
        std::string& line = owned.heroes[hero.seq];
        line = Format("hero %d: unit %d level %d lock %d grade-ups %d rebirth %d fusion %d wears", hero.seq,
                      hero.unitCode, hero.level, hero.saleLock, hero.extraUpgrade, hero.rebirth, hero.fusion);
        for (const int item : hero.equip) line += " " + std::to_string(bag.ItemSeq(item));
    }
    for (const _INVENITEM& item : std::span(bag.items).first(bag.itemCount)) {
        owned.items[item.seq] =
            Format("item %d: code %d x%d level %d combine %d fsn %d wearer %d", item.seq, item.itemCode, item.quantity,
                   item.level, item.combine, item.fsn, bag.HeroSeq(item.wearer));
    }
    for (const _BUILDINFO& b : std::span(g_BuildInfo).first(g_BuildInfoCnt)) {
        if (b.kind != BK_NONE) {
            owned.base.emplace_back(Format("building %d: kind %d at %d,%d", b.seq, b.kind, b.x, b.y));
        }
    }
    owned.base.emplace_back(
        Format("main hero %d, slots %d and %d", bag.HeroSeq(bag.leaderHero), bag.heroCapacity, bag.itemCapacity));
    std::ranges::sort(owned.base);
    for (const int resource : kKept) owned.kept[resource] = BalanceOf(resource);
    for (const int resource : kProduced) owned.produced[resource] = BalanceOf(resource);
    return owned;
}

std::string Balance(int resource, int amount) {
    return std::string(ResourceWord(resource)) + " " + std::to_string(amount);
}

// In the order of the text, for comparing.
std::vector<std::string> Lines(const std::map<int, std::string>& rows) {
    std::vector<std::string> lines;
    for (const auto& [seq, line] : rows) lines.push_back(line);
    std::ranges::sort(lines);
    return lines;
}

struct Figures {
    int64_t frames = 0;
    int64_t steps = 0;
    int launches = 0;
    int compared = 0;  // logins anew that found the holdings again
    int rewards = 0;   // of those, logins that drew a daily reward
    int battles = 0;   // screens of battle entered
    int networkErrors = 0;
    std::set<int> windows;
    std::vector<int> everyWindow;  // the lobby's own list
};

class RandomPlayer : public testing::TestWithParam<std::tuple<int, int>> {
protected:
    RandomPlayer()
        : kind(std::get<0>(GetParam())),
          seed(static_cast<int>(kind * kSeeds + std::get<1>(GetParam()) + 1 +
                                FromEnvironment("EMBERKEEP_SOAK_SEED", 0))),
          dice(seed) {
        drive::Options options;
        options.seed = seed;
        options.country = seed % 2 == 0 ? "KR" : "US";
        game = std::make_unique<drive::Driver>(std::move(options));
        Require(game->Prepare());
        game->server->SetRequestHook([this](std::string_view target) {
            const std::string command = Lowercase(target.substr(1, target.find('?')));
            if (command.starts_with("cmdl002")) rewardDrawn = true;
            return localserver::Fault::kNone;
        });
    }

    ~RandomPlayer() override {
        game->Quit();
        game.reset();
    }

    static std::string Lowercase(std::string_view text) {
        std::string lower(text);
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }

    void Require(const drive::Problem& problem) {
        if (!problem.empty()) Fail(problem);
    }

    void Fail(const std::string& what) {
        ++failures;
        std::string steps;
        for (const std::string& step : lastSteps) steps += "\n  " + step;
        ADD_FAILURE() << kAccountNames[kind] << " account, seed " << seed << ", step " << figures.steps << ", frame "
                      << game->Frames() << ": " << what << "\n  " << game->State() << "\n  after" << steps;
    }

    // For the account of a failure.
    void Note(const std::string& step) {
        if (lastSteps.size() == kStepsKept) lastSteps.pop_front();
        lastSteps.push_back("frame " + std::to_string(game->Frames()) + ", " + Screen() + ": " + step);
    }

    static std::string Spot(Point at) { return std::to_string(at.x) + "," + std::to_string(at.y); }

    int Pick(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(dice); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    Point Anywhere() { return {Pick(0, kScreenWidth - 1), Pick(0, kScreenHeight - 1)}; }

    void Begin() {
        if (kind == ACCOUNT_NEW) {
            game->Launch();
            return;
        }
        Player player = kind == ACCOUNT_RICH ? Player::Rich() : Player::Full();
        player.korean = game->host.country == "KR";
        if (!drive::Store(*game->server, player)) return Fail("the server refused the player");
        Require(game->EnterLobby(player));
        const auto stored = std::ranges::count_if(std::span(g_BuildInfo).first(g_BuildInfoCnt),
                                                  [](const _BUILDINFO& building) { return building.seq > 0; });
        if (stored != std::ssize(player.buildings)) Fail("only " + std::to_string(stored) + " buildings stand");
    }

    // Finished with the tutorial, logged in, nothing under way and nothing half placed.
    static bool CanCompare() {
        if (g_UserCode <= 0 || !g_bUpdateAllow || g_HttpCtrl->GetNetState() != 0) return false;
        if (g_ProcState == PS_LOBBY) {
            const CLobby* lobby = drive::Driver::Lobby();
            return lobby != nullptr && lobby->tutoStage == TUTO_NONE && !lobby->worldMap->IsPlacing() &&
                   g_BuildMove == 0;
        }
        return g_ProcState == PS_BATTLE;
    }

    void LogInAnew() {
        const bool comparing = CanCompare();
        const Holdings before = comparing ? Owned() : Holdings();
        rewardDrawn = false;
        ++figures.launches;
        Note(comparing ? "launches anew, to compare" : "launches anew");
        game->Launch();
        const drive::Problem problem = game->EnterLobby();
        if (!comparing) return;
        if (!problem.empty()) return Fail("a login anew after an empty queue does not reach the lobby: " + problem);
        Compare(before, Owned());
    }

    // A daily reward drawn by the login may add one item, or to one item or one balance.
    void Compare(const Holdings& before, const Holdings& after) {
        ++figures.compared;
        const bool reward = rewardDrawn;
        figures.rewards += reward ? 1 : 0;
        std::vector<std::string> lost;
        std::vector<std::string> found;
        const auto differ = [&](const auto& was, const auto& is) {
            std::ranges::set_difference(was, is, std::back_inserter(lost));
            std::ranges::set_difference(is, was, std::back_inserter(found));
        };
        differ(Lines(before.heroes), Lines(after.heroes));
        differ(before.base, after.base);
        const size_t itemsLost = lost.size();
        const size_t itemsFound = found.size();
        differ(Lines(before.items), Lines(after.items));
        bool rewardUnseen = reward;
        if (rewardUnseen && found.size() == itemsFound + 1 && lost.size() <= itemsLost + 1) {
            rewardUnseen = false;
            lost.resize(itemsLost);
            found.resize(itemsFound);
        }
        for (const auto& [resource, amount] : before.kept) {
            const int now = after.kept.at(resource);
            if (now == amount || (now > amount && std::exchange(rewardUnseen, false))) continue;
            lost.push_back(Balance(resource, amount));
            found.push_back(Balance(resource, now));
        }
        for (const auto& [resource, amount] : before.produced) {
            const int now = after.produced.at(resource);
            if (now >= amount) continue;
            lost.push_back(Balance(resource, amount));
            found.push_back(Balance(resource, now));
        }
        if (lost.empty() && found.empty()) return;
        Fail("a login anew after an empty queue" + std::string(reward ? ", with a daily reward," : "") + " lost " +
             testing::PrintToString(lost) + " and found " + testing::PrintToString(found));
    }

    // Somewhere on a live button, if there is one.
    Point OnButton() {
        std::vector<const drive::Button*> live;
        for (const drive::Button& button : game->Buttons()) {
            if (button.enabled) live.push_back(&button);
        }
        if (live.empty()) return Anywhere();
        const Rect& area = live[Pick(0, static_cast<int>(live.size()) - 1)]->area;
        return {area.x + Pick(0, std::max(0, area.width - 1)), area.y + Pick(0, std::max(0, area.height - 1))};
    }

    // Down and up within one frame, or twice on the same spot before the first has been answered.
    void Hurry(Point at) {
        const int taps = Pick(1, 2);
        Note("hurries " + std::to_string(taps) + " taps at " + Spot(at));
        for (int tap = 0; tap < taps; ++tap) {
            game->TouchDown(at);
            game->TouchUp(at);
            game->Wait();
        }
        game->Wait(Pick(0, 4));
    }

    // A second finger comes down while the first rests, and either may lift first.
    void TwoFingers(Point first, Point second) {
        Note("touches " + Spot(first) + " and " + Spot(second));
        game->TouchDown(first, 0);
        game->Wait();
        game->TouchDown(second, 1);
        game->Wait();
        const bool firstLiftsFirst = Chance(50);
        game->TouchUp(firstLiftsFirst ? first : second, firstLiftsFirst ? 0 : 1);
        game->Wait();
        game->TouchUp(firstLiftsFirst ? second : first, firstLiftsFirst ? 1 : 0);
        game->Wait(4);
    }

    // Whatever the tutorial asks for, more often than not.
    bool FollowTutorial() {
        if (g_Script == nullptr || g_Script->running == 0) return false;
        if (g_Script->hands[0].counter > 0 && Chance(60)) {
            Note("follows the hand to " + Spot(g_Script->hands[0].at));
            game->Tap(g_Script->hands[0].at);
            return true;
        }
        if (g_Script->talkShown && Chance(50)) {
            Note("taps the talk away");
            game->Tap(kSky);
            return true;
        }
        return false;
    }

    void Step() {
        ++figures.steps;
        if (game->textBox.IsEditing() && Chance(70)) {
            const std::string& text = Texts()[Pick(0, static_cast<int>(Texts().size()) - 1)];
            Note("types " + std::to_string(text.size()) + " bytes");
            return Require(game->Type(text));
        }
        if (FollowTutorial()) return;

        const int roll = Pick(1, 1000);
        const auto tap = [&](Point at) {
            Note("taps " + Spot(at));
            game->Tap(at);
        };
        if (roll <= 550) return tap(OnButton());
        if (roll <= 600) return Hurry(OnButton());
        if (roll <= 620) return TwoFingers(OnButton(), Chance(50) ? OnButton() : Anywhere());
        if (roll <= 750) return tap(Anywhere());
        if (roll <= 850) {
            const Point to = Anywhere();
            const Point from = Chance(50) ? OnButton() : Anywhere();
            Note("drags " + Spot(from) + " to " + Spot(to));
            return game->Drag(from, to);
        }
        if (roll <= 900) {
            const int frames = Pick(1, 120);
            Note("waits " + std::to_string(frames) + " frames");
            return game->Wait(frames);
        }
        if (roll <= 930) {
            // Now and then the phone's clock is set back.
            constexpr int kJumps[] = {1, 10, 60, 600, 3600, 4 * 3600, 24 * 3600, -60, -3600};
            const int seconds = kJumps[Pick(0, std::size(kJumps) - 1)];
            Note("moves the clock by " + std::to_string(seconds) + " s");
            game->Skip(seconds);
            return game->Wait();
        }
        if (roll <= 955) {
            const int seconds = Pick(0, 900);
            Note("leaves for " + std::to_string(seconds) + " s");
            game->app->OnEnterBackground();
            game->Skip(seconds);
            game->app->OnEnterForeground();
            return game->Wait();
        }
        if (roll <= 993) {
            Note("presses the back key");
            host::BackKey();
            return game->Wait();
        }
        LogInAnew();
    }

    // What stays the same while the player cannot leave.
    static std::string Screen() {
        std::string screen = std::to_string(g_ProcState) + " " + std::to_string(IsLoading());
        if (const CLobby* lobby = drive::Driver::Lobby()) {
            screen += Format(" window %d tutorial %d", lobby->windowState, lobby->tutoStage);
        }
        for (const int kind : drive::Driver::Popups()) screen += " popup " + std::to_string(kind);
        return screen;
    }

    void Look() {
        if (const CLobby* lobby = drive::Driver::Lobby()) {
            figures.windows.insert(lobby->windowState);
            if (figures.everyWindow.empty()) figures.everyWindow = lobby->Windows();
        }
        for (const std::string& fault : game->TakeFaults()) Fail(fault);
        // A request that the queue turned away is a change that the server never hears of.
        for (const std::string& line : std::exchange(game->log.lines, {})) {
            if (line.find("was not queued") != std::string::npos) Fail(line);
        }
        game->host.toasts.clear();
        const std::vector<int> popups = drive::Driver::Popups();
        const bool networkError = !popups.empty() && popups.back() == PK_NETWORK;
        if (networkError && !showedNetworkError) ++figures.networkErrors;
        showedNetworkError = networkError;

        const std::string screen = Screen();
        const bool battling = g_ProcState == PS_BATTLE && !IsLoading();
        if (battling && !wasBattling) ++figures.battles;
        wasBattling = battling;
        if (screen != lastScreen) {
            lastScreen = screen;
            screenSince = game->Frames();
        } else if (game->Frames() - screenSince > kFramesOnOneScreen) {
            Fail("the player cannot leave this screen");
            screenSince = game->Frames();
        }
        const bool anyLive = std::ranges::any_of(game->Buttons(), &drive::Button::enabled);
        if (anyLive || IsLoading()) {
            lastLiveButton = game->Frames();
        } else if (game->Frames() - lastLiveButton > kFramesWithoutButton) {
            Fail("no live button for " + std::to_string(kFramesWithoutButton) + " frames");
            lastLiveButton = game->Frames();
        }
    }

    void Play(int64_t frames) {
        Begin();
        if (HasFailure()) return;
        while (game->Frames() < frames && !HasFatalFailure() && failures < kMostFailures) {
            if (game->HasEnded()) {
                LogInAnew();
            } else {
                Step();
            }
            Look();
        }
        figures.frames = game->Frames();
    }

    void Report() const {
        std::string windows;
        for (const int window : figures.windows) windows += " " + std::to_string(window);
        std::string missing;
        for (const int window : figures.everyWindow) {
            if (!figures.windows.contains(window)) missing += " " + std::to_string(window);
        }
        std::cout << "[soak] " << kAccountNames[kind] << " account, seed " << seed << ": " << figures.frames
                  << " frames, " << figures.steps << " steps, " << figures.battles << " battles, " << figures.launches
                  << " launches anew, " << figures.compared << " compared (" << figures.rewards
                  << " with a daily reward), " << figures.networkErrors << " network errors; windows" << windows
                  << "; never opened:" << (missing.empty() ? " none" : missing) << std::endl;
    }

    static constexpr int kMostFailures = 20;
    static constexpr size_t kStepsKept = 12;

    const int kind;
    const int seed;
    std::mt19937 dice;
    std::unique_ptr<drive::Driver> game;
    std::atomic<bool> rewardDrawn = false;
    Figures figures;
    std::string lastScreen;
    int64_t screenSince = 0;
    int64_t lastLiveButton = 0;
    bool wasBattling = false;
    bool showedNetworkError = false;
    int failures = 0;
    std::deque<std::string> lastSteps;
};

TEST_P(RandomPlayer, NeverCrashesSticksOrLoses) {
    const int64_t frames = FromEnvironment("EMBERKEEP_SOAK_FRAMES", kShortRun) / (kAccountKinds * kSeeds);
    Play(frames);
    Report();
    if (frames >= kFramesToSeeEverything) {
        EXPECT_THAT(figures.windows, testing::IsSupersetOf(figures.everyWindow)) << "windows never opened";
    }
}

std::string Name(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    return std::string(kAccountNames[std::get<0>(info.param)]) + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Accounts, RandomPlayer,
                         testing::Combine(testing::Range(0, int{kAccountKinds}), testing::Range(0, kSeeds)), Name);

}  // namespace
