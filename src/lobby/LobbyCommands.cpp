// The lobby's message handler: the tutorial's gates, the lobby's own cases, and the hand-over to the windows.

#include "core/JniCtrl.h"
#include "core/Settings.h"
#include "core/TextEntry.h"
#include "core/Timers.h"
#include "core/Title.h"
#include "lobby/Lobby.h"
#include "lobby/WindowLink.h"
#include "lobby/base/BuildingPanel.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {
// A failed request must be answerable whatever the tutorial is waiting for.
bool AnswersFailure(int id) {
    // Both halves count: the id has to be a popup button, and the topmost popup has to report a
    // failure. A popup of another kind stays behind the tutorial's gates.
    const Popup* top = g_PopupCtrl->Top();
    return id >= UI_POPUP_FIRST && id <= UI_POPUP_LAST && top != nullptr &&
           (top->kind == PK_NETWORK || top->kind == PK_FATAL);
}

// While g_ButtonExeCtrl is set, g_ButtonExeCtrlIdx names what is refused, not what is allowed:
// UI_BLOCK_ALL refuses whatever AnswersFailure did not let through, and another id refuses that
// one control while g_Script exists. While g_ButtonExeCtrl is clear, a script that awaits a
// control decides through CheckUICtrl, whose 0 refuses.
bool TutorialLetsPass(int id) {
    if (AnswersFailure(id)) return true;
    if (g_Script && g_Script->IsAwaitingControl() && g_Script->CheckUICtrl(id) == 0 && !g_ButtonExeCtrl) return false;
    if (!g_ButtonExeCtrl) return true;
    return g_ButtonExeCtrlIdx != UI_BLOCK_ALL && !(g_Script && g_ButtonExeCtrlIdx == id);
}

void WatchAdvertisement() {
    g_AdType = AD_DIAMONDS;
    g_JniCtrl->AdCtrl();
}

// The server knows the price, and refuses what the player cannot pay.
void BuyKey(KeyType key) {
    g_HttpCtrl->SendBuyKey(key);
    g_PopupCtrl->Destroy();
}

void TakeTypedAmount() {
    constexpr int kMostTyped = 1000000000;
    const int typed = ParseInt(g_strEdit);
    // The amount goes to the topmost popup and is dropped when none is open. A negative entry such
    // as -5 becomes 0.
    if (Popup* top = g_PopupCtrl->Top()) top->amount = typed > kMostTyped ? kMostTyped - 1 : std::max(typed, 0);
}
}  // namespace

int CLobby::SendMess(int type, int a, int b, int /*c*/) {
    switch (type) {
        case SM_CONTROL: OnControl(a); break;
        case SM_POPUP_ANSWER: OnPopupAnswer(a, b); break;
        case SM_EDIT_DONE: OnTextEntered(a); break;
        default: OnMessage(type, a, b);
    }
    return 0;
}

void CLobby::OnControl(int id) {
    // The gate comes before everything else, and popup buttons come before the windows, so a
    // button that RoutePopupButton takes is not offered to a window as well. The first taker ends
    // the chain.
    if (!TutorialLetsPass(id) || RoutePopupButton(id)) return;
    if (OfferToWindows([&](WindowLink& link) { return link.OnControl(*this, id); })) return;
    if (OnBuildingShopControl(id) || OnBuildingControl(*this, id) || OnOnboardingControl(id)) return;

    if (id == UI_AD && g_AdWaitTime == 0 && windowState == LW_NONE) WatchAdvertisement();
    if (id == UI_COMMUNITY) {
        g_JniCtrl->OpenSite(g_English != 0 ? g_Settings.communityPageEnglish : g_Settings.communityPageKorean);
    }
}

void CLobby::OnPopupAnswer(int kind, int value) {
    if (AnswerCommonPopup(kind)) return;
    switch (kind) {
        case PK_BUY_DUNGEON_KEY: return BuyKey(KEY_DUNGEON);
        case PK_BUY_AREA_KEY: return BuyKey(KEY_AREA);
        case PK_BUY_PVP_KEY: return BuyKey(KEY_PVP);
        default: OfferToWindows([&](WindowLink& link) { return link.OnPopupAnswer(*this, kind, value); });
    }
}

void CLobby::OnTextEntered(int type) {
    switch (type) {
        case ED_AMOUNT: return TakeTypedAmount();
        case ED_NICKNAME: g_InsertNickName = g_strEdit; return;
        default: OfferToWindows([&](WindowLink& link) { return link.OnTextEntered(*this, type); });
    }
}

void CLobby::OnMessage(int type, int a, int b) {
    const _BUILDNETDATA& listed = g_BuildNetKey;
    switch (type) {
        case SM_TUTO_SCROLL: worldMap->scroll = {a, b}; return;
        case SM_BUILDING_SELECTED: return OpenBuildingPanel(*this);
        case SM_BUILDING_RECORD:
            // The message's own arguments are unused: the building is read from g_BuildNetKey,
            // which has to hold the record before SM_BUILDING_RECORD is sent.
            worldMap->InsertBuild(listed.buildingIndex, listed.locationX, listed.locationY, listed.worker,
                                  listed.buildingSeq);
            return;
        case SM_ACCOUNT_READY:
            // 1 leads to the faction choice and 2 to the hero choice. Another value opens nothing,
            // yet the message is not offered to the windows.
            if (a == 1 || a == 2) MakeTutoPop(a == 1 ? TUTO_FACTION : TUTO_HERO);
            return;
        default: OfferToWindows([&](WindowLink& link) { return link.OnMessage(*this, type, a, b); });
    }
}
