#pragma once

#include <SDL_events.h>

#include "desktop/Canvas.h"
#include "platform/LineEditor.h"

namespace desktop {

// The text entry as the player sees it: a bar at the top of the window, fed by the keyboard and its input method.
class EntryView : public platform::LineEditor {
public:
    static constexpr Rect kBar{189, 12, 760, 82};
    static constexpr Rect kField{201, 22, 636, 42};

    void BeginEditing() override;

    void OnKeyboardEvent(const SDL_Event& event);
    // A touch anywhere but in the field ends the entry. True if it was on the bar, so is not for the game.
    bool OnTouchDown(Point at);
    void Draw(Canvas& canvas);

private:
    void OnKey(const SDL_Keysym& key);
    void Paste();
    void Accept();
    // Adds a text to the line being drawn, as stars if it is secret, and gives the line's width.
    int Show(Canvas& canvas, std::string_view part);

    std::string composition;  // the syllable that the input method is still building
    std::string shown;
    int blink = 0;
};

}  // namespace desktop
