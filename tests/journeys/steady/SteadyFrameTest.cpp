#include "battle/Game.h"
#include "core/Process.h"
#include "lobby/Lobby.h"
#include "server/HttpCtrl.h"
#include "support/Allocations.h"
#include "support/Journey.h"

namespace {

constexpr int kSettlingFrames = 3 * drive::kFramesPerSecond;
constexpr int kWatchedFrames = 10 * drive::kFramesPerSecond;
constexpr int kBattleStage = 60;

// Nothing is loading and no request waits or is under way.
bool IsQuiet() { return !IsLoading() && NextState == PS_NONE && g_HttpCtrl->GetNetState() == 0; }

// Once a screen has been drawn, drawing it again, animations and all, needs no memory. Frames that load a file, or
// that send or take in a request, are no steady ones: the production report comes by now and then.
class SteadyFrames : public Journey {
protected:
    // The steady frames among the next ones, and how many of them allocated.
    std::pair<int, int> Watch() {
        Wait(kSettlingFrames);
        int steady = 0;
        int allocating = 0;
        for (int frame = 0; frame < kWatchedFrames; ++frame) {
            const bool quiet = IsQuiet();
            const int64_t reads = files.reads;
            const int64_t allocations = ThreadAllocationCount();  // the server answers on threads of its own
            Wait();
            if (!quiet || !IsQuiet() || files.reads != reads) continue;
            ++steady;
            allocating += ThreadAllocationCount() > allocations ? 1 : 0;
        }
        return {steady, allocating};
    }
};

TEST_F(SteadyFrames, AllocateNothingInTheLobbyItsWindowsAndABattle) {
    struct Case {
        const char* name;
        Player player;
        int menuButton = -1;
    };
    Player fighters = Player::Rich();
    fighters.heroes = {{107, 60}, {111, 60}, {106, 60}, {145, 60}, {105, 60}, {104, 60}};
    const Case cases[] = {
        {"the base", Player::Rich()},
        {"200 heroes", Player::Full(), UI_MENU_HERO},
        {"200 items", Player::Full(), UI_MENU_ITEM},
        {"the guild list", Player::Rich(), UI_MENU_GUILD},
        {"a battle", fighters},
    };
    for (Case each : cases) {
        each.player.nick = each.name;
        StartAs(each.player);
        if (each.menuButton >= 0) {
            Press(each.menuButton);
        } else if (each.player.heroes.size() == fighters.heroes.size()) {
            g_SelectBattleIdx = kBattleStage;
            SetProcess(PS_BATTLE);
            Settle();
            ASSERT_EQ(g_ProcState, PS_BATTLE);
        }
        const auto [steady, allocating] = Watch();
        EXPECT_GT(steady, kWatchedFrames / 2) << each.name;
        EXPECT_EQ(allocating, 0) << each.name;
    }
}

}  // namespace
