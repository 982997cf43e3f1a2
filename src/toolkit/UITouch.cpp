/*
 * Turns touches into changes of control state. Each entry point chooses its controls (the whole
 * table, one id, a list, or a touch group's control with a finger's id), drops those that
 * TakesTouches refuses and hands the rest to Press, Move or Release. Those three serve a scroll
 * area first, then take a button from BTN_IDLE to BTN_HELD and on to BTN_RELEASED or
 * BTN_ABANDONED. No step here leads back to BTN_IDLE, and Press refuses a button in any other
 * state, so a button takes no second press until its state has been reset elsewhere.
 */
#include "core/Numbers.h"
#include "core/Sound.h"
#include "toolkit/Graphics.h"
#include "toolkit/Inspector.h"
#include "toolkit/UICtrl.h"

namespace {

// A vertical list that is handed its release by id flings only after a last move this long.
constexpr int kListFlingThreshold = 11;

// The default -1 in enable counts as enabled; only 0 refuses. A touchGroup of 0 passes both tests,
// so such a control answers calls with and without a finger's id, while -1 answers only the plain
// ones and 1 or more only the grouped ones.
bool TakesTouches(const ControlRecord& control, bool grouped) {
    return control.type != CT_FREE && control.enable != 0 &&
           (grouped ? control.touchGroup >= 0 : control.touchGroup <= 0);
}

}  // namespace

// Measured on the normal frame even while the button is held, and without the scale, so the area
// stays put when the picture changes. With x 100, a sprite centre of 20 and an offset of 5, the
// left edge is 85.
Rect ControlRecord::HitArea() const {
    return {Truncate(x - g_Grp->GetSpriteCenterX(main.sheet, main.normal) + offset.x),
            Truncate(y - g_Grp->GetSpriteCenterY(main.sheet, main.normal) + offset.y),
            g_Grp->GetSpriteSizeX(main.sheet, main.normal), g_Grp->GetSpriteSizeY(main.sheet, main.normal)};
}

int CUICtrl::isAreaIn(int id, int x, int y) const {
    const ControlRecord* control = Find(id);
    return control != nullptr && control->HitArea().ContainsStrictly(x, y);
}

ControlRecord* CUICtrl::FindTouchable(int id, bool grouped) {
    ControlRecord* control = Find(id);
    return control != nullptr && TakesTouches(*control, grouped) ? control : nullptr;
}

// True when a button was pressed or a scroll area grabbed.
bool CUICtrl::Press(ControlRecord& control, int x, int y) {
    if (control.show == 0) return false;
    if (ScrollRecord* scroll = ScrollOf(control)) {
        const Rect area{Truncate(control.x), Truncate(control.y), Truncate(control.w), Truncate(control.h)};
        if (!area.ContainsStrictly(x, y)) return false;
        scroll->Grab({x, y});
        return true;
    }

    if (control.type != CT_BUTTON || control.state != BTN_IDLE) return false;
    // A click area can only narrow the button: the point must lie in it and in the sprite's
    // rectangle below.
    if (control.clickArea != kNoClickArea && !control.clickArea.Contains(x, y)) return false;
    if (!control.HitArea().ContainsStrictly(x, y)) return false;
    control.scale = 1;
    control.state = BTN_HELD;
    g_Sound->Play(SND_CLICK, false);
    if (g_Inspector != nullptr) g_Inspector->ButtonPressed(control.id);
    return true;
}

// True while a held button keeps the finger. One that loses it is not pressed again by its return.
bool CUICtrl::Move(ControlRecord& control, int x, int y) {
    if (ScrollRecord* scroll = ScrollOf(control)) scroll->Drag({x, y});
    if (control.type != CT_BUTTON || control.state != BTN_HELD) return false;
    if (!control.HitArea().ContainsStrictly(x, y)) control.state = BTN_ABANDONED;
    return control.state == BTN_HELD;
}

// True for a held button, wherever the finger left it.
bool CUICtrl::Release(ControlRecord& control, int x, int y, int flingThreshold) {
    if (ScrollRecord* scroll = ScrollOf(control)) scroll->Release({x, y}, flingThreshold);
    if (control.type != CT_BUTTON || control.state != BTN_HELD) return false;
    control.state = control.HitArea().ContainsStrictly(x, y) ? BTN_RELEASED : BTN_ABANDONED;
    return true;
}

int CUICtrl::TouchIn(int x, int y) {
    int taken = 0;
    for (ControlRecord& control : std::span(controls).first(slotsUsed)) {
        // Press comes before the type test on purpose: a scroll area is grabbed here too, but only
        // a button counts as having taken the touch.
        if (TakesTouches(control, false) && Press(control, x, y) && control.type == CT_BUTTON) taken = 1;
    }
    return taken;
}

int CUICtrl::TouchMove(int x, int y) {
    int taken = 0;
    for (ControlRecord& control : std::span(controls).first(slotsUsed)) {
        if (TakesTouches(control, false) && Move(control, x, y)) taken = 1;
    }
    return taken;
}

int CUICtrl::TouchOut(int x, int y) {
    int taken = 0;
    for (ControlRecord& control : std::span(controls).first(slotsUsed)) {
        if (TakesTouches(control, false) && Release(control, x, y, 0)) taken = 1;
    }
    return taken;
}

int CUICtrl::TouchIn(int id, int x, int y) {
    ControlRecord* control = FindTouchable(id, false);
    return control != nullptr && Press(*control, x, y);
}

int CUICtrl::TouchMove(int id, int x, int y) {
    ControlRecord* control = FindTouchable(id, false);
    return control != nullptr && Move(*control, x, y);
}

int CUICtrl::TouchOut(int id, int x, int y) {
    ControlRecord* control = FindTouchable(id, false);
    return control != nullptr && Release(*control, x, y, kListFlingThreshold);
}

int CUICtrl::TouchIn(std::initializer_list<int> ids, int x, int y) {
    int taken = 0;
    // The call stands on the right of |=, which does not short-circuit, so the ids after a taken
    // one still get the touch.
    for (const int id : ids) taken |= TouchIn(id, x, y);
    return taken;
}

int CUICtrl::TouchMove(std::initializer_list<int> ids, int x, int y) {
    int taken = 0;
    for (const int id : ids) taken |= TouchMove(id, x, y);
    return taken;
}

int CUICtrl::TouchOut(std::initializer_list<int> ids, int x, int y) {
    int taken = 0;
    for (const int id : ids) taken |= TouchOut(id, x, y);
    return taken;
}

int CUICtrl::TouchInButtons(std::span<const ButtonDef> buttons, int x, int y) {
    int taken = 0;
    for (const ButtonDef& button : buttons) taken |= TouchIn(button.id, x, y);
    return taken;
}

int CUICtrl::TouchIn(int id, int x, int y, int touchId) {
    ControlRecord* control = FindTouchable(id, true);
    // An ownerTouch of -1 means that no finger holds the control; a second finger is turned away
    // before Press can change anything.
    if (control == nullptr || control->ownerTouch != -1 || !Press(*control, x, y)) return 0;
    if (control->type == CT_BUTTON) control->ownerTouch = touchId;
    return 1;
}

int CUICtrl::TouchMove(int id, int x, int y, int touchId) {
    ControlRecord* control = FindTouchable(id, true);
    if (control == nullptr || control->ownerTouch != touchId) return 0;
    const bool kept = Move(*control, x, y);
    // A finger that slides off gives up ownership at once, and its later moves and release are
    // ignored.
    if (!kept) control->ownerTouch = -1;
    return kept;
}

int CUICtrl::TouchOut(int id, int x, int y, int touchId) {
    ControlRecord* control = FindTouchable(id, true);
    if (control == nullptr || control->ownerTouch != touchId) return 0;
    control->ownerTouch = -1;
    return Release(*control, x, y, 0);
}
