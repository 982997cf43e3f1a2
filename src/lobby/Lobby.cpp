// The lobby's life, its frame and the routing of touches.

#include "lobby/Lobby.h"

#include "battle/Game.h"
#include "battle/UnitCtrl.h"
#include "core/NetWorkCtrl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/Title.h"
#include "core/Util.h"
#include "lobby/Hud.h"
#include "lobby/Overlays.h"
#include "lobby/WindowLink.h"
#include "lobby/base/BuildingPanel.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "platform/Platform.h"
#include "server/Account.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "toolkit/Paint.h"

namespace {
// Free unloads these sheets; a sheet that should go when the lobby closes belongs here.
constexpr int kLobbySheets[] = {
    SPR_MAIN_ICON,  SPR_MAIN_T,      SPR_BUILD,     SPR_BUILD_T,   SPR_SHARE2, SPR_SHARE_T,    SPR_MAIN_BUILD,
    SPR_UNITINFO,   SPR_UNITINFO_T,  SPR_EXPLORE,   SPR_EXPLORE_T, SPR_STAGE,  SPR_EFFECT_HIT, SPR_EFFECT_CRITICAL,
    SPR_UNIT_DEATH, SPR_MAIN_BUILD2, SPR_SHARE2_T,  SPR_CARD,      SPR_CARD_T, SPR_DICE,       SPR_DICE_T,
    SPR_CHECK,      SPR_CHECK_T,     SPR_MISSION_T,
};

void UnloadImages(int first, int count) {
    for (int i = first; i < first + count; ++i) g_Grp->UnloadImage(g_Image[i]);
}

// Throws away 500 to 1499 draws, depending on the clock, so that later draws from platform::Random
// start at a varying point. The table inside g_Util is already filled by then and does not change.
void StirRandomNumbers() {
    for (uint64_t draws = g_Util->_TimeGetTime() % 1000 + 500; draws > 0; --draws) platform::Random();
}

// The menu button of the window that starts such battles; -1 when there is none to press.
int MenuButtonOf(int battleType) {
    switch (battleType) {
        case BS_FRIEND: return UI_MENU_FRIEND;
        case BS_PVP: return UI_MENU_PVP;
        case BS_INFINITY: return UI_MENU_DUNGEON;
        case BS_RAID_PERSONAL:
        case BS_RAID_GUILD:
        case BS_RAID_AREA: return UI_MENU_RAID;
        default: return -1;
    }
}
}  // namespace

CLobby::CLobby() {
    g_Sound->Load(SND_MUSIC, "bgm_lobby");
    g_Sound->Play(SND_MUSIC, true);
    CreateWindows();
    g_InsertNickName.clear();
    LoadNotices();
    StirRandomNumbers();
    if (g_UserCode > 0 && g_bUpdateAllow) g_HttpCtrl->SendGetKeyInfo();
}

CLobby::~CLobby() = default;

// Builds the controls and the map and clears the window state first, because ReturnFromBattle may
// press a menu button and needs all of them ready. Clearing the state any later could undo the
// window it has just opened.
void CLobby::Init() {
    tutoStage = TUTO_NONE;
    tutoSkill = 0;
    g_UnitCtrl->AllocUnit(kBattleSlots);
    uiCtrl = std::make_unique<CUICtrl>();
    CreateHudButtons(*uiCtrl);
    worldMap = std::make_unique<CWorldMap>();
    g_RemBuildInfo.worker = kNoHero;
    windowState = LW_NONE;
    buildInfoOpen = {};
    boxCtrl = std::make_unique<CBoxCtrl>();

    ReturnFromBattle();
    if (g_StartReady == START_TUTORIAL) ResumeOnboarding();
    g_HttpCtrl->SendGetBuildInfo();
    g_HttpCtrl->SendCheckAchieve2();
    ConnectChat();
}

// Reopens the window that the last battle was started from.
void CLobby::ReturnFromBattle() {
    // Has to be read before the next line clears g_NextSet.
    const bool fought = g_NextSet == PS_BATTLE;
    g_NextSet = PS_NONE;
    // The windows get the first say; once one of them accepts the return, no menu button is
    // pressed.
    if (OfferToWindows([this](WindowLink& link) { return link.OnBattleReturn(*this); })) return;
    if (g_BattleState == BS_HERO_DUNGEON) return;  // that window opens when the server has told its state

    if (const int button = MenuButtonOf(g_BattleState); button >= 0) {
        // BS_CAMPAIGN has no button in MenuButtonOf, so resetting the state keeps a later Init
        // from pressing this one again for the same battle.
        g_BattleState = BS_CAMPAIGN;
        OnControl(button);
    } else if (fought) {
        // Reached when no window or button claimed the state, as after a campaign battle. Without
        // a battle just fought, the lobby opens with no window.
        OnControl(UI_MENU_CAMPAIGN);
    }
}

void CLobby::ConnectChat() {
    // An existing connection is kept when the lobby is set up again.
    if (g_NetWorkCtrl->IsConnected()) return;
    g_NetWorkCtrl->SetConnectInfo(g_Settings.chatAddress, g_Settings.chatPort);
    g_NetWorkCtrl->Connect(g_Settings.chatAddress, g_Settings.chatPort);
}

// Undoes Init's controls and map and unloads the lobby's pictures. Drawing, processing and touches
// use these objects without a null check, so none may run again before the next Init.
void CLobby::Free() {
    boxCtrl.reset();
    uiCtrl.reset();
    worldMap.reset();
    for (const int sheet : kLobbySheets) g_Grp->UnloadSprite(sheet);
    for (int i = 0; i < kBuildingSheets; ++i) g_Grp->UnloadSprite(SPR_BUILDING + i);
    UnloadImages(IMG_MAP, kMapImages);
    UnloadImages(IMG_DIA, 1);
    UnloadImages(IMG_BATTLEBACK, 1);
    UnloadImages(IMG_FACE, kFaceImages);
}

// The order of the calls is the stacking order, from the background up to the overlay.
void CLobby::Draw() {
    // These three windows get a still picture as their background, and the world map is not drawn
    // behind them.
    if (windowState == LW_HERO || windowState == LW_CAMPAIGN || windowState == LW_DUNGEON) {
        g_Grp->DrawImage3(g_Image[IMG_BATTLEBACK], kCentre.x, kCentre.y, 1.38F, 1.38F);
    } else {
        worldMap->Draw();
    }
    DrawHud(*uiCtrl, windowState == LW_NONE);

    if (windowState == LW_BUILD_SHOP) DrawBuilding();
    if (WindowLink* window = OpenLink()) window->Draw();
    if (worldMap->HasSelection()) DrawBuildingPanel(*this);
    if (tutoStage > TUTO_NONE) DrawTutoPop();
    if (g_Script) g_Script->Draw();
    DeleteCtrl();
    DrawOverlay(windowState == LW_NONE);
}

void CLobby::Process() {
    // While a tutorial pop-up is up, the controls, the script and the open window stand still.
    if (tutoStage > TUTO_NONE) return ProcessTutoPop();
    uiCtrl->Process();
    if (g_Script) g_Script->Process();
    if (WindowLink* window = OpenLink()) window->Process();
}

// Offers the touch to one layer after another and stops at the first that claims it. The overlay,
// drawn last, is asked first; the map comes last.
void CLobby::TouchIn(int x, int y, int /*id*/) {
    if (TouchOverlay(x, y, windowState == LW_NONE)) return;
    if (tutoStage > TUTO_NONE) return TutoTouchin(x, y);
    if (g_Script && g_Script->TouchIn(x, y) > 0) return;
    if (worldMap->HasSelection()) return BuildingPanelTouchIn(*this, x, y);
    if (WindowLink* window = OpenLink()) return window->TouchIn(x, y);

    if (windowState == LW_BUILD_SHOP) {
        // With the building shop open, only this run of ids reacts, so the other controls and the
        // map stay out of reach. The ids must remain consecutive.
        for (int id = UI_BUILD_LIST; id <= UI_BUILD_SHOP_CLOSE; ++id) uiCtrl->TouchIn(id, x, y);
    } else if (worldMap->IsPlacing() || uiCtrl->TouchIn(x, y) == 0) {
        worldMap->Touchin(x, y);
    }
}

// Follows the order of TouchIn, but does not ask the overlay or the script.
void CLobby::TouchOut(int x, int y, int /*id*/) {
    if (tutoStage > TUTO_NONE) {
        tutoSkill = -1;
        return TutoTouchout(x, y);
    }
    if (worldMap->HasSelection()) return BuildingPanelTouchOut(*this, x, y);
    if (WindowLink* window = OpenLink()) return window->TouchOut(x, y);
    // The controls are asked first so that they also see the release while the building shop is
    // open; swapping the two tests would keep it from them. Only the map is shut out then.
    if (uiCtrl->TouchOut(x, y) == 0 && windowState != LW_BUILD_SHOP) worldMap->TouchOut(x, y);
}

void CLobby::TouchMove(int x, int y, int /*id*/) {
    if (tutoStage > TUTO_NONE) return TutoTouchmove(x, y);
    if (worldMap->HasSelection()) return BuildingPanelTouchMove(*this, x, y);
    if (WindowLink* window = OpenLink()) return window->TouchMove(x, y);
    // As in TouchOut, the controls see every move that gets this far, and the map only those they
    // leave while the shop is closed.
    if (uiCtrl->TouchMove(x, y) == 0 && windowState != LW_BUILD_SHOP) worldMap->TouchMove(x, y);
}
