/*
 * Advances and paints the controls that CUICtrl holds. Process steps those that are enabled and
 * shown: scroll areas move, buttons shrink and spring back, message boxes open or close. Draw then
 * reads the resulting state and scale without changing them. Touch code and callers drive the
 * animation by setting a control's state, and results go out as SM_CONTROL messages. Their
 * receivers may change the control table in the middle of a step, so records are updated before a
 * message is posted and checked again afterwards.
 */
#include <algorithm>

#include "core/Numbers.h"
#include "core/Process.h"
#include "core/Util.h"
#include "toolkit/Graphics.h"
#include "toolkit/Inspector.h"
#include "toolkit/UICtrl.h"

namespace {

// A press takes two steps, 1 to 0.96 to 0.92, and the way back two more, ending at 1, which the
// test for firing on press needs.
constexpr float kPressStep = 0.04F;
constexpr float kPressedScale = 0.92F;
constexpr int kBoxTile = 59;
constexpr int kBoxSteps = 8;

// The b of SM_CONTROL
constexpr int kBoxOpened = 1;
constexpr int kButtonFired = 2;

// The receiver of a message may destroy or replace any control, this one too.
void StepButton(ControlRecord& button) {
    if (button.state == BTN_RELEASED || button.state == BTN_ABANDONED) {
        if (button.scale < 1) {
            button.scale += kPressStep;
            return;
        }
        const bool fires = button.state == BTN_RELEASED && button.fireMode != FIRE_ON_PRESS;
        // Idle is set before the message goes out, so a state the receiver gives the button is not
        // overwritten.
        button.state = BTN_IDLE;
        if (fires) PostMess(SM_CONTROL, button.id, kButtonFired);
    } else if (button.state == BTN_HELD) {
        const bool firesOnPress = button.fireMode == FIRE_ON_PRESS || button.fireMode == FIRE_ON_PRESS_TWICE;
        // Full scale marks the first step of a press; the shrinking below keeps later held steps
        // from firing again.
        if (button.scale == 1 && firesOnPress) PostMess(SM_CONTROL, button.id, kButtonFired);
        // The receiver may have disabled or replaced the button, which leaves it idle, and the
        // press must then not go on.
        if (button.state != BTN_HELD) return;
        if (button.scale > kPressedScale) {
            button.scale -= kPressStep;
        } else if (button.fireMode == FIRE_ON_PRESS_TWICE) {
            // Acts as a release without waiting for the finger, so the button springs back and
            // fires its second time.
            button.state = BTN_RELEASED;
        }
    }
}

// Each is true once the side has arrived.
bool Grow(int32_t& side, float full) {
    // Fractions are dropped at each step, so a side of 100 grows by 12, not 12.5, and needs more
    // than eight steps from a small start; the cap makes it land exactly on the full size.
    side = std::min(Truncate(side + full / kBoxSteps), Truncate(full));
    return side >= Truncate(full);
}

bool Shrink(int32_t& side, float full) {
    side = std::max(Truncate(side - full / kBoxSteps), kClosedBoxSide);
    return side == kClosedBoxSide;
}

// True when it has finished closing.
bool StepMessageBox(ControlRecord& control) {
    // The && runs the sides in turn: height starts growing once width has arrived. Closing goes
    // the other way, height before width.
    if (control.state == MB_OPENING && Grow(control.box.width, control.w) && Grow(control.box.height, control.h)) {
        control.state = MB_OPEN;
        PostMess(SM_CONTROL, control.id, kBoxOpened);
        // Returns at once, because the receiver may have changed the record that the last line
        // would read.
        return false;
    }
    return control.state == MB_CLOSING && Shrink(control.box.height, control.h) && Shrink(control.box.width, control.w);
}

void DrawIdleButton(const ControlRecord& button) {
    const float x = button.x + button.offset.x;
    const float y = button.y + button.offset.y;
    if (button.id == UI_AD) {
        const float breath = 1 + 0.002F * g_Util->GetDelay(20, 1, true);
        g_Grp->SpriteBlt3(button.main.sheet, button.main.normal, x, y, breath, breath);
    } else {
        g_Grp->SpriteBlt(button.main.sheet, button.main.normal, x, y);
    }
    g_Grp->SpriteBlt(button.second.sheet, button.second.normal, button.x, button.y);
    // With a number shown, the third layer holds a number style and a value instead of a sheet and
    // a frame, so it must not go to a sprite call.
    if (!button.showsNumber) return g_Grp->SpriteBlt(button.third.sheet, button.third.normal, button.x, button.y);
    g_Grp->DrawImageNumber(button.third.sheet, button.third.normal, Truncate(button.x + button.numberOffset.x),
                           Truncate(button.y + button.numberOffset.y), button.numberAlign);
}

void DrawDisabledButton(const ControlRecord& button) {
    const auto drawGrey = [&](const ControlRecord::Layer& layer, Point offset) {
        g_Grp->SpriteBlt2(layer.sheet, layer.normal, Truncate(button.x + offset.x), Truncate(button.y + offset.y),
                          kOpaque, CF_GREY);
    };
    drawGrey(button.main, button.offset);
    drawGrey(button.second, {});
    if (!button.showsNumber) drawGrey(button.third, {});
}

// Serves any state but idle. While the finger is down the main and second layers use their held
// frames; during the way back they use the normal ones, still scaled.
void DrawPressedButton(const ControlRecord& button) {
    const auto drawScaled = [&](const ControlRecord::Layer& layer, bool held, Point offset) {
        g_Grp->SpriteBlt3(layer.sheet, held ? layer.held : layer.normal, button.x + offset.x, button.y + offset.y,
                          button.scale, button.scale);
    };
    drawScaled(button.main, button.state == BTN_HELD, button.offset);
    drawScaled(button.second, button.state == BTN_HELD, {});
    if (button.showsNumber) {
        g_Grp->DrawImageNumber(button.third.sheet, button.third.normal, Truncate(button.x + button.numberOffset.x),
                               Truncate(button.y + button.numberOffset.y), kOpaque, CF_NONE, 0, button.scale,
                               button.scale, button.numberAlign);
    } else if (button.third.normal != kNoNumber) {
        drawScaled(button.third, true, {});
    }
}

Rect Overlap(const Rect& a, const Rect& b) {
    return Rect::Between(std::max(a.x, b.x), std::min(a.x + a.width, b.x + b.width), std::max(a.y, b.y),
                         std::min(a.y + a.height, b.y + b.height));
}

// Reports the part of the button that can be touched, cut to the clip, the screen and its click
// area. Disabled buttons are reported too, marked as such; those with no area left are not.
void ReportButton(const ControlRecord& button) {
    Rect area = Overlap(Overlap(button.HitArea(), g_Grp->Clip()), kWholeScreen);
    if (button.clickArea != kNoClickArea) area = Overlap(area, button.clickArea);
    if (area.width > 0 && area.height > 0) g_Inspector->ButtonDrawn(button.id, area, button.enable != 0);
}

void DrawControl(const ControlRecord& control) {
    if (control.show == 0) return;
    if (control.type == CT_MESSAGE_BOX) {
        // The control's position is the centre of the box, so the box spreads evenly to both sides
        // as it grows.
        const auto [width, height] = control.box;
        g_Grp->DrawBox(control.main.sheet, control.main.normal, Truncate(control.x) - width / 2,
                       Truncate(control.y) - height / 2, width, height, kBoxTile, kBoxTile);
    }
    if (control.type != CT_BUTTON) return;

    if (g_Inspector != nullptr) ReportButton(control);
    // State is tested before enable; SetEnable resets the state to idle, so a button it disables
    // gets to the grey drawing.
    if (control.state != BTN_IDLE) return DrawPressedButton(control);
    if (control.enable == 0) return DrawDisabledButton(control);
    DrawIdleButton(control);
}

}  // namespace

void CUICtrl::Process() {
    // The bound is read afresh on each pass: a control added in a later slot is stepped in this
    // same call, one added in an earlier slot waits for the next.
    for (size_t slot = 0; slot < slotsUsed; ++slot) {  // a fired button may add controls on the way
        ControlRecord& control = controls[slot];
        if (control.enable == 0 || control.show == 0) continue;
        if (ScrollRecord* scroll = ScrollOf(control)) {
            scroll->Step();
        } else if (control.type == CT_BUTTON) {
            StepButton(control);
        } else if (control.type == CT_MESSAGE_BOX && StepMessageBox(control)) {
            Destroy(control.id);
        }
    }
    movePoint.Step();
}

// Paints in slot order, which need not be the order of creation, since Create takes the first free
// slot. Use the calls with ids where the layering matters.
void CUICtrl::Draw() {
    for (const ControlRecord& control : std::span(controls).first(slotsUsed)) DrawControl(control);
}

void CUICtrl::Draw(int id) {
    if (const ControlRecord* control = Find(id)) DrawControl(*control);
}

void CUICtrl::Draw(std::initializer_list<int> ids) {
    for (const int id : ids) Draw(id);
}

void CUICtrl::DrawButtons(std::span<const ButtonDef> buttons) {
    for (const ButtonDef& button : buttons) Draw(button.id);
}
