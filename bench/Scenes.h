#pragma once

// The screens that the benchmarks time, each as a player would stand in it.

#include <array>
#include <string_view>

#include "drive/Driver.h"

namespace bench {

enum class Scene { kTitle, kBase, kHeroes, kItems, kGuilds, kBattle };

inline constexpr std::array kScenes{Scene::kTitle, Scene::kBase,   Scene::kHeroes,
                                    Scene::kItems, Scene::kGuilds, Scene::kBattle};

std::string_view NameOf(Scene scene);

// Campaign stage 60 with a party of two summoners: both sides fill all nine of their slots.
inline constexpr int kBattleStage = 60;

// The game on the local server. Frames are those of the driver; nothing is rasterised unless `rasterise`.
class SceneGame : public drive::Driver {
public:
    SceneGame(Scene scene, bool rasterise);

    // Launches the game and goes to the scene, which has then settled.
    drive::Problem Enter();
    // Only a battle ends; this runs it again as far as its first frame. Untimed work.
    bool BattleIsOver() const;
    drive::Problem Again();

    // Units on the battlefield, in a battle.
    static int UnitsOnField();
    // Nothing is loading and no request waits or is under way.
    static bool IsQuiet();

    const Scene scene;
};

// A frame that begins and ends quiet, and reads no packaged file in between.
class SteadyFrame {
public:
    explicit SteadyFrame(const SceneGame& game) : game(game), quiet(SceneGame::IsQuiet()), reads(game.files.reads) {}
    bool Held() const { return quiet && SceneGame::IsQuiet() && game.files.reads == reads; }

private:
    const SceneGame& game;
    bool quiet;
    int64_t reads;
};

// From the lobby into a battle of kBattleStage, as far as its first frame.
drive::Problem StartBattle(drive::Driver& driver);
// Gives up unless the battle is over, and goes back to the lobby through the result screen.
drive::Problem LeaveBattle(drive::Driver& driver);
// Into a battle and, once it has run a little, out again.
drive::Problem TripToBattle(drive::Driver& driver);

// The players of the scenes. Each is stored under its own name, so the scenes can share a server.
drive::Player ScenePlayer(Scene scene);

}  // namespace bench
