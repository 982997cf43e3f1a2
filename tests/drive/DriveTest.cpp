/*
 * Tests the driver that plays the game by program, through text scripts and through direct calls.
 * A script's commands go in as lines and come back as answers, while the journeys store a player
 * on the server, enter the game as that player and read its globals. The last test uses the
 * smaller GameTest fixture and provokes drawing and button faults by hand.
 */
#include <sstream>

#include "core/Inventory.h"
#include "drive/Script.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "server/Balances.h"
#include "server/Base.h"
#include "server/Chat.h"
#include "server/HttpCtrl.h"
#include "support/GameFixture.h"
#include "support/Journey.h"
#include "toolkit/Paint.h"
#include "toolkit/UICtrl.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

Lines RunLines(drive::Driver& driver, const std::string& text, bool succeeds) {
    std::istringstream script(text);
    std::stringstream answers;
    std::ostringstream notes;
    EXPECT_EQ(RunScript(driver, script, answers, notes), succeeds);
    Lines lines;
    for (std::string line; std::getline(answers, line);) lines.push_back(line);
    return lines;
}

TEST_F(Journey, AScriptGetsOneAnswerForEachCommand) {
    Launch();
    const std::string shot = options.data + "/a b.png";
    // The blank line and the comment get no answer, so four commands give four answers. The space
    // in the path shows that shot takes the rest of its line.
    EXPECT_THAT(RunLines(*this, "wait 40\n\n# the logo\nshot " + shot + "\nsettle\nstate\n", true),
                ElementsAre("ok", "ok", "ok", AllOf(StartsWith("ok {"), HasSubstr(R"("screen":"title")"))));
    const auto png = platform::DirectoryFiles(options.data, "").ReadPackaged("a b.png");
    EXPECT_EQ(platform::sdl::PngSize(png.value()), (std::array{1138, 640}));

    const auto error = StartsWith("error ");
    // A bad command is answered and the script goes on, as the final ok shows, but the run as a
    // whole counts as failed.
    EXPECT_THAT(RunLines(*this, "fly\ntap 1\nwait 1 2\nwait -1\npress 12345\ntype x\nskip 5", false),
                ElementsAre(error, error, error, error, error, error, "ok"));
}

TEST_F(Journey, AStoredPlayerArrivesAsDescribed) {
    Player player = Player::Rich();
    // Six different amounts, so that two swapped currencies would show.
    player.balances = {.gold = 1, .diamond = 2, .food = 3, .lumber = 4, .stone = 5, .gem = 6};
    player.korean = true;
    StartAs(player);

    EXPECT_EQ(Window(), LW_NONE);
    EXPECT_EQ(g_English, 0);
    EXPECT_THAT((std::array{g_Gold, g_Diamond, g_Food, g_Wood, g_Stone, g_MagicStone}), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(g_Inventory->HeroUnitCode(29), player.heroes[29].unit);
    for (const drive::Building& building : player.buildings) {
        EXPECT_EQ(std::ranges::count(g_BuildInfo, building.kind, &_BUILDINFO::kind), 1) << building.kind;
    }
}

TEST_F(Journey, AFrameWaitsForTheChatLineThatItSent) {
    StartAs();
    for (int line = 1; line <= 20; ++line) {
        g_HttpCtrl->SendChatting(0, "hello");
        Wait();
        ASSERT_EQ(g_CurChattingPt, line);
    }
}

TEST(Driver, TheSameSeedGivesTheSameRun) {
    const auto run = [] {
        drive::Driver game;
        EXPECT_EQ(game.Prepare(), "");
        Store(*game.server, Player::Rich());
        EXPECT_EQ(game.EnterLobby(Player::Rich()), "");
        game.Wait(400);
        // The next random number shows whether both runs drew equally often, even where state and
        // picture agree.
        return std::tuple(game.State(), game.clock.NowMs(), game.random.Next(), game.Picture().value().pixels);
    };
    EXPECT_TRUE(run() == run());
}

TEST_F(GameTest, TheThreeFaultsAreEachToldOnce) {
    TakeFaults();
    CUICtrl controls;
    // Both buttons lie on the same spot, so one tap hits the two of them and is told as a single
    // fault. Of the frames drawn below, 5000 is told and -1 is not.
    controls.CreateButtons(std::array{ButtonDef{1, kCentre, {SPR_SHARE, share::kClose}},
                                      ButtonDef{2, kCentre, {SPR_SHARE, share::kClose}}});
    screen.onTouch = [&](const SeenTouch& touch) { controls.TouchIn(touch.at.x, touch.at.y); };
    screen.onDraw = [] {
        DrawFrames(SPR_SHARE, {-1, 5000});
        g_Grp->LoadImage("absent");
    };
    Tap(kCentre);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("buttons 1 2"), HasSubstr("frame 5000"), HasSubstr("absent.png")));
    // Draws the same faults again; a second telling would show here.
    Wait();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

}  // namespace
