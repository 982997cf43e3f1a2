/*
 * Shows a line editor as a bar and turns SDL's keyboard and touch events into edits. The editor's
 * own text and the input method's unfinished composition are kept apart: the composition is drawn
 * at the caret but joins the text only when SDL delivers it as input or Accept inserts it. Draw
 * puts the visible line together anew each frame.
 */
#include "desktop/EntryView.h"

#include <SDL_clipboard.h>

#include <algorithm>
#include <utility>

#include "core/Text.h"
#include "platform/Owned.h"
#include "platform/Utf8.h"

namespace desktop {
namespace {

constexpr Rect kDoneButton{851, 25, 84, 36};
constexpr int kTextSize = 22;
constexpr int kPadding = 10;
constexpr int kBlinkFrames = 16;

}  // namespace

void EntryView::BeginEditing() {
    LineEditor::BeginEditing();
    composition.clear();
    blink = 0;
}

void EntryView::OnKeyboardEvent(const SDL_Event& event) {
    // Restarting the blink keeps the caret visible while the player types.
    blink = 0;
    if (event.type == SDL_TEXTEDITING) {
        // Each event carries the whole composition, so it replaces the last one.
        composition = event.edit.text;
    } else if (event.type == SDL_TEXTINPUT) {
        composition.clear();
        Insert(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        OnKey(event.key.keysym);
    }
}

void EntryView::OnKey(const SDL_Keysym& key) {
    const bool control = (key.mod & KMOD_CTRL) != 0;
    const bool shift = (key.mod & KMOD_SHIFT) != 0;
    // Tested before the composition, so these keys and Escape end the entry even in the middle of
    // a syllable.
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_TAB) return Accept();
    if (key.sym == SDLK_ESCAPE) return Cancel();
    if (!composition.empty()) return;  // the other keys are the input method's
    if ((control && key.sym == SDLK_v) || (shift && key.sym == SDLK_INSERT)) return Paste();

    switch (key.sym) {
        case SDLK_BACKSPACE: return control ? Clear() : Backspace();
        case SDLK_DELETE: return Delete();
        case SDLK_LEFT: return MoveLeft();
        case SDLK_RIGHT: return MoveRight();
        case SDLK_HOME: return MoveToStart();
        case SDLK_END: return MoveToEnd();
        default: return;
    }
}

void EntryView::Paste() {
    // SDL hands over a copy that the caller must release with SDL_free.
    const platform::Owned<char, SDL_free> clipboard(SDL_GetClipboardText());
    if (clipboard) Insert(clipboard.get());
}

void EntryView::Accept() {
    // The unfinished syllable is kept rather than lost, and emptied so that it is not drawn twice.
    Insert(std::exchange(composition, {}));
    Finish();
}

bool EntryView::OnTouchDown(Point at) {
    if (!IsEditing()) return false;
    // The OK button needs no test of its own: it lies on the bar but outside the field, so a touch
    // there accepts and returns true.
    if (!kField.Contains(at.x, at.y)) Accept();
    return kBar.Contains(at.x, at.y);
}

int EntryView::Show(Canvas& canvas, std::string_view part) {
    if (IsMasked()) {
        // One star for each character, not each byte, so a Korean syllable shows as one.
        shown.append(platform::CountCharacters(part), '*');
    } else {
        shown.append(part);
    }
    return canvas.TextWidth(shown, kTextSize);
}

void EntryView::Draw(Canvas& canvas) {
    if (!IsEditing()) return;
    canvas.Dim(0.3F);
    canvas.Plate(kBar, kWood);
    canvas.Fill(kField, kWell, 6);
    canvas.Button(kDoneButton, Localized("OK", "확인"), kGreen);
    canvas.Text(
        Localized("Enter: done     Esc: cancel     Ctrl+V: paste", "Enter: 완료     Esc: 취소     Ctrl+V: 붙여넣기"),
        14, {kField.x + kPadding, 79}, ALIGN_LEFT, kFaded);

    shown.clear();
    const int compositionStart = Show(canvas, Text().substr(0, Caret()));
    const int caret = Show(canvas, composition);
    Show(canvas, Text().substr(Caret()));

    // A long line slides left to keep the caret in the field.
    const int left = kField.x + kPadding - std::max(0, caret - (kField.width - 2 * kPadding));
    const int middle = MiddleOf(kField).y;
    canvas.Clip(Grown(kField, -kPadding / 2));
    canvas.Text(shown, kTextSize, {left, middle}, ALIGN_LEFT);
    canvas.Fill({left + compositionStart, middle + kTextSize / 2 + 2, caret - compositionStart, 2}, kGold);
    // The caret shows for 16 frames out of every 32.
    blink = (blink + 1) % (2 * kBlinkFrames);
    if (blink < kBlinkFrames) canvas.Fill({left + caret + 1, middle - kTextSize / 2 - 1, 2, kTextSize + 2}, kGold);
    // The host draws its card and toast after this, and the clip would cut them.
    canvas.EndClip();
}

}  // namespace desktop
