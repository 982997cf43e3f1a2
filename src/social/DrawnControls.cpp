/*
 * Keeps a list of the controls drawn since BeginLayer and offers touches to those alone.
 * TouchShown notes whether a scroll area took the touch, which DragShown needs later.
 */
#include "social/DrawnControls.h"

#include <cstdlib>

void DrawnControls::Show(int id) {
    Draw(id);
    // Past 48 entries a control is still drawn but gets no touches.
    if (shownCount < shown.size()) shown[shownCount++] = id;
}

void DrawnControls::Show(std::initializer_list<int> ids) {
    for (const int id : ids) Show(id);
}

void DrawnControls::Show(std::span<const ButtonDef> buttons) {
    for (const ButtonDef& button : buttons) Show(button.id);
}

void DrawnControls::ShowAt(int id, Point at) {
    SetPos(id, at.x, at.y);
    Show(id);
}

void DrawnControls::Clear() {
    Initialze();
    BeginLayer();
}

void DrawnControls::CreateRowButtons(ButtonDef first, int rows, const Rect& view) {
    for (int row = 0; row < rows; ++row, ++first.id) {
        CreateButton(first);
        // Every row shares the view as its click area.
        SetClickArea(first.id, view.x, view.y, view.width, view.height);
    }
}

void DrawnControls::TouchShown(int x, int y) {
    touchY = y;
    scrolling = false;
    for (const int id : Shown()) {
        // What takes a touch without being held is a scroll area.
        if (TouchIn(id, x, y) != 0 && GetState(id) != BTN_HELD) scrolling = true;
    }
}

void DrawnControls::DragShown(int x, int y) {
    constexpr int kDragDistance = 8;
    TouchMove(x, y);
    // Below 8 pixels of vertical travel the touch can still be a press.
    if (!scrolling || std::abs(y - touchY) < kDragDistance) return;
    for (const int id : Shown()) {
        if (GetState(id) == BTN_HELD) SetState(id, BTN_ABANDONED);
    }
}
