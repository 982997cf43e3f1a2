/*
 * Loads the images and sounds of the next state in small steps while a loading screen is drawn,
 * then puts that state in its own place. Process picks the loader by g_ProcState, the loader does
 * the work of the current step, and CountUpTo moves on and sets done after the last one. Draw then
 * swaps g_Proc, so g_ProcState must already name the wanted state when loading begins.
 */
#include "core/LoadManager.h"

#include <utility>

#include "battle/Game.h"
#include "core/Logo.h"
#include "core/Numbers.h"
#include "core/Sound.h"
#include "core/Title.h"
#include "frames/loading.h"
#include "frames/loading_t.h"
#include "lobby/Lobby.h"
#include "platform/Platform.h"
#include "server/Battles.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kLastTitleStep = 7;
constexpr int kLastLobbyStep = 20;
constexpr int kLastBattleStep = 5;

constexpr Point kWheelAt{569, 220};
constexpr int kWheelSteps = 36;

struct SheetLoad {
    int step;
    int slot;
    std::string_view name;
};

// A sheet is loaded on the call whose step matches. Steps 10, 12 and 18 to 20 of the lobby load
// nothing and only let frames pass.
constexpr SheetLoad kLobbySheets[] = {
    {0, SPR_MAIN_ICON, "lobby/main_icon"},
    {0, SPR_MAIN_T, "lobby/main_t_k"},
    {7, SPR_BUILD, "lobby/build"},
    {7, SPR_BUILD_T, "lobby/build_t_k"},
    {7, SPR_SHARE, "lobby/share"},
    {7, SPR_SHARE_T, "lobby/share_t_k"},
    {8, SPR_MAIN_BUILD, "lobby/main_build"},
    {8, SPR_SHARE2_T, "lobby/share2_t_k"},
    {8, SPR_SHARE2, "lobby/share2"},
    {9, SPR_UNITINFO, "lobby/unitinfo"},
    {9, SPR_UNITINFO_T, "lobby/unitinfo_t_k"},
    {11, SPR_VERSUS, "control/versus"},
    {14, SPR_EXPLORE, "lobby/explore"},
    {14, SPR_EXPLORE_T, "lobby/explore_t_k"},
    {14, SPR_STAGE, "lobby/stage"},
    {15, SPR_EFFECT_HIT, "effect/effect_hit"},
    {15, SPR_EFFECT_CRITICAL, "effect/effect_critical"},
    {15, SPR_UNIT_DEATH, "unit/effact_death"},
    {16, SPR_MAIN_BUILD2, "lobby/main_build"},
    {17, SPR_CHECK, "lobby/check"},
    {17, SPR_CHECK_T, "lobby/check_t_k"},
    {17, SPR_MISSION_T, "lobby/mission_t_k"},
};

constexpr SheetLoad kBattleSheets[] = {
    {0, SPR_EFFECT_HIT, "effect/effect_hit"},    {0, SPR_EFFECT_CRITICAL, "effect/effect_critical"},
    {0, SPR_BATTLE_UI, "ui/battle_ui"},          {0, SPR_UNIT_DEATH, "unit/effact_death"},
    {1, SPR_BATTLE_UI2, "ui/battle_ui2"},        {1, SPR_BATTLE_T, "ui/battle_t_k"},
    {1, SPR_TEXT_EFFECT, "effect/texteffect_k"}, {1, SPR_EFF_FREEZING, "effect/eff_freezing"},
};

void LoadSheets(std::span<const SheetLoad> sheets, int step) {
    for (const SheetLoad& sheet : sheets) {
        if (sheet.step == step) g_Grp->LoadSprite(sheet.slot, sheet.name);
    }
}

// end is exclusive: 5 and 10 load sheets 5 to 9.
void LoadBuildings(int first, int end) {
    for (int i = first; i < end; ++i) g_Grp->LoadSprite(SPR_BUILDING + i, Format("build/%d", i));
}

void LoadMap() {
    for (int i = 0; i < kMapImages; ++i) g_Image[IMG_MAP + i] = g_Grp->LoadImage(Format("build/map%d", i));
}

void LoadFaces() {
    // Slots count from 0 but files from 1, so the first slot gets face/1.
    for (int i = 0; i < kFaceImages; ++i) g_Image[IMG_FACE + i] = g_Grp->LoadImage(Format("face/%d", i + 1));
}

void DrawLoadingScreen(int tip) {
    FillArea(kWholeScreen, kBlack);
    // Ten degrees a tick and a full turn in 36: a timer of 40 gives 4 * 10 = 40 degrees.
    g_Grp->rotation = g_ProcTimer % kWheelSteps * (360 / kWheelSteps);
    DrawFrame(SPR_LOADING, loading::kWheel, kWheelAt);
    // rotation belongs to the shared g_Grp, so it must go back to 0 before the frames that stand
    // upright.
    g_Grp->rotation = 0;
    DrawFrames(SPR_LOADING, {loading::kBackdrop, loading::kCaption});
    DrawFrame(SPR_LOADING_T, loading_t::kTip + tip);
}

std::unique_ptr<IProcess> MakeState(int state) {
    switch (state) {
        case PS_LOGO: return std::make_unique<CLogo>();
        case PS_TITLE: return std::make_unique<CTitle>();
        case PS_LOBBY: return std::make_unique<CLobby>();
        case PS_BATTLE: return std::make_unique<CGame>();
        default: return std::make_unique<CEnding>();
    }
}

}  // namespace

// False as well when g_Proc is empty, since the cast of a null pointer gives null.
bool IsLoading() { return dynamic_cast<CLoadManager*>(g_Proc.get()) != nullptr; }

// Chosen once, so the tip stays the same for the whole load.
CLoadManager::CLoadManager() : tip(platform::Random() % loading_t::kTipCount) {}

void CLoadManager::Process() {
    switch (g_ProcState) {
        case PS_LOGO: return LoadLogo();
        case PS_TITLE: return LoadTitle();
        case PS_LOBBY: return LoadLobby();
        case PS_BATTLE: return LoadGame();
        case PS_ENDING: return LoadEnding();
        default: return;
    }
}

void CLoadManager::CountUpTo(int lastStep) {
    // Steps count from 0, so lastStep + 1 calls are needed: 21 for the lobby. The loaders call
    // this last, so the final step's own work is finished before done is set.
    if (step++ == lastStep) done = true;
}

void CLoadManager::LoadLogo() { CountUpTo(1); }
void CLoadManager::LoadTitle() { CountUpTo(kLastTitleStep); }
void CLoadManager::LoadEnding() { CountUpTo(1); }

void CLoadManager::LoadLobby() {
    LoadSheets(kLobbySheets, step);
    switch (step) {
        case 1: LoadMap(); break;
        case 2: LoadBuildings(0, 5); break;
        case 3: LoadBuildings(5, 10); break;
        case 4: LoadBuildings(10, 15); break;
        case 5: LoadBuildings(15, kBuildingSheets); break;
        case 6: g_Image[IMG_DIA] = g_Grp->LoadImage("dia"); break;
        case 11:
            g_Sound->Load(SND_BUILD, "build");
            g_Sound->Load(SND_DESTROY, "destroy");
            break;
        case 13:
            g_Image[IMG_BATTLEBACK] = g_Grp->LoadImage("battle/battleback_2");
            LoadFaces();
            break;
        default: break;
    }
    CountUpTo(kLastLobbyStep);
}

void CLoadManager::LoadGame() {
    LoadSheets(kBattleSheets, step);
    switch (step) {
        case 2:
            for (int i = 0; i < kSkillSounds; ++i) g_Sound->Load(SND_SKILL + i, Format("skill_%d", i + 1));
            break;
        case 3:
            g_Sound->Load(SND_ATTACK, "atk");
            g_Sound->Load(SND_MUSIC, platform::Random() % 2 == 1 ? "bgm_battle2" : "bgm_battle1");
            break;
        case 4:
            // Relies on step 3 having loaded the music.
            g_Sound->Play(SND_MUSIC, true);
            g_Sound->Load(SND_WIN, "win");
            g_Sound->Load(SND_LOSE, "lose");
            // g_BattleState must be set before loading starts, as only raids get this sheet.
            if (InRange(g_BattleState, BS_RAID_PERSONAL, BS_RAID_AREA)) g_Grp->LoadSprite(SPR_RAID, "raid/raid");
            break;
        default: break;
    }
    CountUpTo(kLastBattleStep);
}

void CLoadManager::Draw() {
    if (g_ProcState == PS_TITLE) {
        // CLogo loaded this sheet before it switched to PS_TITLE.
        DrawFrame(SPR_TITLE, 0);
    } else if (g_ProcState != PS_LOGO) {
        DrawLoadingScreen(tip);
    }
    if (!done) return;

    // This object is released only when the call has finished with it.
    const std::unique_ptr<IProcess> self = std::exchange(g_Proc, MakeState(g_ProcState));
    g_Proc->Init();
}

int CLoadManager::SendMess(int type, int a, int /*b*/, int /*c*/) {
    // Keeps popup buttons working while loading.
    if (type == SM_CONTROL) RoutePopupButton(a);
    return 1;
}
