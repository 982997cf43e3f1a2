#pragma once

#include <string_view>

#include "platform/Renderer.h"

namespace platform {

// The one single-line text entry. While it is being edited the platform shows its own input view, wherever the box is.
class TextBox {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // The player changed the text; SetText does not report.
        virtual void OnEditTextChanged(std::string_view text) = 0;
        // The player ended the entry, and the input view has closed.
        virtual void OnEditEnded() = 0;
    };

    struct Look {
        Vec2 size;
        std::string_view background;
        int fontSize = 12;
        Color3 textColor;
    };

    virtual ~TextBox() = default;
    virtual void Prepare(const Look& look, Delegate* delegate) = 0;
    // Hiding also closes the input view, without a report.
    virtual void SetVisible(bool visible) = 0;
    virtual void SetPosition(Vec2 position) = 0;
    virtual void SetMaxLength(int characters) = 0;
    virtual void SetMasked(bool masked) = 0;
    virtual void SetText(std::string_view text) = 0;
    // Opens the input view and the keyboard.
    virtual void BeginEditing() = 0;
};

}  // namespace platform
