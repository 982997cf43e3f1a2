/*
 * Edits one line of UTF-8 text and tells a delegate of changes. `caret` is a byte offset that must
 * stay on a character boundary, so movement and insertion go by whole characters. Insert, Erase,
 * Finish and Cancel do nothing unless `editing` is set.
 */
#include "platform/LineEditor.h"

#include "platform/Utf8.h"

namespace platform {
namespace {

bool IsPrintable(char32_t character) {
    const bool control = character < ' ' || (character >= 0x7F && character < 0xA0);
    return !control && character != kBadCharacter;
}

}  // namespace

void LineEditor::Prepare(const Look& /*look*/, Delegate* newDelegate) {
    delegate = newDelegate;
    editing = false;
}

// Hiding ends editing without a word to the delegate; showing does not start it.
void LineEditor::SetVisible(bool visible) { editing = editing && visible; }

void LineEditor::SetText(std::string_view newText) {
    text = newText;
    // Kept for Cancel to restore.
    givenText = text;
    caret = text.size();
}

void LineEditor::Insert(std::string_view typed) {
    if (!editing) return;
    const size_t sizeBefore = text.size();
    for (size_t length = CountCharacters(text); !typed.empty() && length < maxLength;) {
        const std::string_view rest = typed;
        if (!IsPrintable(TakeCharacter(typed))) continue;
        // What TakeCharacter consumed, so a character of several bytes goes in whole but counts
        // once towards maxLength.
        const size_t bytes = rest.size() - typed.size();
        text.insert(caret, rest.substr(0, bytes));
        caret += bytes;
        ++length;
    }
    if (text.size() != sizeBefore) ReportChange();
}

void LineEditor::Finish() {
    if (!editing) return;
    // Cleared first, so a delegate that calls Finish again gets no second notice.
    editing = false;
    if (delegate != nullptr) delegate->OnEditEnded();
}

void LineEditor::Cancel() {
    if (!editing) return;
    editing = false;
    text = givenText;
    caret = text.size();
    ReportChange();
}

size_t LineEditor::Previous() const {
    size_t start = 0;
    // Walks from the start of the text, noting where each character begins. With a one-byte and a
    // two-byte character before caret 3, it notes 0, then 1.
    for (std::string_view before = Text().substr(0, caret); !before.empty(); TakeCharacter(before)) {
        start = caret - before.size();
    }
    return start;
}

size_t LineEditor::Following() const {
    std::string_view after = Text().substr(caret);
    if (!after.empty()) TakeCharacter(after);
    return text.size() - after.size();
}

void LineEditor::Erase(size_t from, size_t to) {
    if (!editing || from == to) return;
    text.erase(from, to - from);
    caret = from;
    ReportChange();
}

void LineEditor::ReportChange() {
    if (delegate != nullptr) delegate->OnEditTextChanged(text);
}

}  // namespace platform
