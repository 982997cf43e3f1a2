#pragma once

#include <string>

#include "platform/TextBox.h"

namespace platform {

// The text box without its looks: one line of text and a caret. A host feeds it keys and draws it.
class LineEditor : public TextBox {
public:
    void Prepare(const Look& look, Delegate* newDelegate) override;
    void SetVisible(bool visible) override;
    void SetPosition(Vec2 /*position*/) override {}
    void SetMaxLength(int characters) override { maxLength = characters; }
    void SetMasked(bool on) override { masked = on; }
    void SetText(std::string_view newText) override;
    void BeginEditing() override { editing = true; }

    // What the player does; nothing happens while the input view is closed.
    // Control characters, broken sequences and whatever exceeds the maximum length are dropped.
    void Insert(std::string_view typed);
    void Backspace() { Erase(Previous(), caret); }
    void Delete() { Erase(caret, Following()); }
    void Clear() { Erase(0, text.size()); }
    void MoveLeft() { caret = Previous(); }
    void MoveRight() { caret = Following(); }
    void MoveToStart() { caret = 0; }
    void MoveToEnd() { caret = text.size(); }
    void Finish();
    // Closes the input view on the text it was given, and reports no end.
    void Cancel();

    bool IsEditing() const { return editing; }
    bool IsMasked() const { return masked; }
    std::string_view Text() const { return text; }
    size_t Caret() const { return caret; }  // in bytes

private:
    size_t Previous() const;
    size_t Following() const;
    void Erase(size_t from, size_t to);
    void ReportChange();

    Delegate* delegate = nullptr;
    std::string text;
    std::string givenText;
    size_t caret = 0;
    size_t maxLength = std::string::npos;
    bool masked = false;
    bool editing = false;
};

}  // namespace platform
