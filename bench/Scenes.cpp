/*
 * Brings the game to a chosen benchmark screen on a local server and runs battles in and out of
 * the lobby. Enter stores the scene's player, signs it in and then presses one menu button or
 * starts the battle; the title scene only launches. Steps that can fail return a drive::Problem,
 * empty on success, and the first one with text ends the sequence. The battle helpers read the
 * game's globals, so the game must already be in the state that each one expects.
 */
#include "Scenes.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/Process.h"
#include "lobby/Lobby.h"
#include "server/HttpCtrl.h"

namespace bench {
namespace {

constexpr int kHeroLevel = 60;
// Two summoners and four who fight.
constexpr std::array kBattleParty{107, 111, 106, 145, 105, 104};
constexpr std::array kSummoners{77, 81, 105, 145};  // their active skill fills the row of summons
constexpr int kFramesBeforeGivingUp = 3 * drive::kFramesPerSecond;

// The cast is unchecked, so g_Proc must be a CGame: ask InBattle() first, or be called from within
// a battle as LeaveBattle is.
bool IsOver() { return static_cast<const CGame&>(*g_Proc).IsOver(); }
bool InBattle() { return g_ProcState == PS_BATTLE && !IsLoading(); }

drive::Options OptionsFor(bool rasterise) {
    drive::Options options;
    options.country = "US";
    options.noGl = !rasterise;
    options.rasteriseEveryFrame = rasterise;
    return options;
}

}  // namespace

std::string_view NameOf(Scene scene) {
    switch (scene) {
        case Scene::kTitle: return "title";
        case Scene::kBase: return "full base";
        case Scene::kHeroes: return "200 heroes";
        case Scene::kItems: return "200 items";
        case Scene::kGuilds: return "guild list";
        case Scene::kBattle: return "18-unit battle";
    }
    return "";
}

drive::Player ScenePlayer(Scene scene) {
    drive::Player player =
        scene == Scene::kHeroes || scene == Scene::kItems ? drive::Player::Full() : drive::Player::Rich();
    player.nick = std::string("Bench ") + std::string(NameOf(scene));
    if (scene == Scene::kBattle) {
        // Clearing first leaves exactly the six units of kBattleParty, whatever heroes Rich() came
        // with.
        player.heroes.clear();
        for (const int unit : kBattleParty) player.heroes.push_back({unit, kHeroLevel});
    }
    return player;
}

SceneGame::SceneGame(Scene scene, bool rasterise) : Driver(OptionsFor(rasterise)), scene(scene) {}

drive::Problem SceneGame::Enter() {
    if (drive::Problem problem = Prepare(); !problem.empty()) return problem;
    if (scene == Scene::kTitle) {
        Launch();
        return Settle();
    }
    const drive::Player player = ScenePlayer(scene);
    if (!drive::Store(*server, player)) return "the player could not be stored";
    if (drive::Problem problem = EnterLobby(player); !problem.empty()) return problem;
    switch (scene) {
        case Scene::kHeroes: return Press(UI_MENU_HERO);
        case Scene::kItems: return Press(UI_MENU_ITEM);
        case Scene::kGuilds: return Press(UI_MENU_GUILD);
        case Scene::kBattle: return StartBattle(*this);
        // The base is the lobby itself, so EnterLobby has already reached it.
        default: return {};
    }
}

// InBattle() comes first so that IsOver() never casts another process to CGame. A battle that is
// still loading also counts as over.
bool SceneGame::BattleIsOver() const { return scene == Scene::kBattle && (!InBattle() || IsOver()); }

drive::Problem SceneGame::Again() { return StartBattle(*this); }

int SceneGame::UnitsOnField() {
    if (!InBattle()) return 0;
    return static_cast<int>(std::ranges::count_if(g_UnitCtrl->units, &_BATTLEUNIT::Present));
}

bool SceneGame::IsQuiet() { return !IsLoading() && NextState == PS_NONE && g_HttpCtrl->GetNetState() == 0; }

drive::Problem StartBattle(drive::Driver& driver) {
    g_SelectBattleIdx = kBattleStage;
    SetProcess(PS_BATTLE);
    driver.Wait();
    if (drive::Problem problem = driver.Settle(); !problem.empty()) return problem;
    // A settled game need not be in a battle. This must hold before the units below are touched.
    if (!InBattle() || IsOver()) return "the battle did not begin";
    // Both sides fill their row of summons after the first turn, as a summoner's active skill would have them do, and
    // every unit opens with its own active skill.
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        _BATTLEUNIT& unit = g_UnitCtrl->units[slot];
        unit.ChargeGauge(kFullSkillGauge);
        // There is one entry for each side, so of two summoners on the same side the one in the
        // higher slot stays.
        if (std::ranges::count(kSummoners, unit.unitCode) > 0) g_UnitCtrl->summoner[SideOf(slot)] = slot;
    }
    return {};
}

drive::Problem LeaveBattle(drive::Driver& driver) {
    if (!IsOver()) {
        if (drive::Problem problem = driver.Press(UI_BATTLE_GIVE_UP); !problem.empty()) return problem;
    }
    // Read after giving up, since the phase decides which result button to press. Any phase but
    // BP_VICTORY takes the defeat button.
    const bool won = static_cast<const CGame&>(*g_Proc).phase == BP_VICTORY;
    if (drive::Problem problem = driver.Press(won ? UI_BATTLE_VICTORY : UI_BATTLE_DEFEAT); !problem.empty()) {
        return problem;
    }
    if (drive::Problem problem = driver.Settle(); !problem.empty()) return problem;
    return driver.Lobby() != nullptr ? drive::Problem() : "the lobby did not come back";
}

drive::Problem TripToBattle(drive::Driver& driver) {
    if (drive::Problem problem = StartBattle(driver); !problem.empty()) return problem;
    // Should the battle end by itself within these three seconds, LeaveBattle skips the giving up.
    driver.Wait(kFramesBeforeGivingUp);
    return LeaveBattle(driver);
}

}  // namespace bench
