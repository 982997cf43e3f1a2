#pragma once

#include <array>

#include "toolkit/UICtrl.h"

// A control set in which only what the last frame showed takes a touch.
class DrawnControls : public CUICtrl {
public:
    // Whatever was shown before is now out of reach: call it as a frame begins, and again before a modal panel.
    void BeginLayer() { shownCount = 0; }
    // Draws the control and offers it the touches to come. A scroll area has to be shown too.
    void Show(int id);
    void Show(std::initializer_list<int> ids);
    void Show(std::span<const ButtonDef> buttons);
    void ShowAt(int id, Point at);
    // Removes every control.
    void Clear();

    // One button for each row of a list, with consecutive ids, which can be pressed only inside `view`.
    void CreateRowButtons(ButtonDef first, int rows, const Rect& view);

    void TouchShown(int x, int y);
    // A row's button follows the finger that scrolls its list, and so would never lose it: a drag lets it go.
    void DragShown(int x, int y);

private:
    std::span<const int> Shown() const { return std::span(shown).first(shownCount); }

    std::array<int, 48> shown{};
    size_t shownCount = 0;
    int touchY = 0;
    bool scrolling = false;
};
