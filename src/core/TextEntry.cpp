/*
 * Serves the text fields with one shared platform text box. SetEditEnable opens it for an entry
 * type, typing is mirrored into g_strEdit, and the end of editing posts SM_EDIT_DONE and closes
 * the box. Closing empties the box and moves it to kParked.
 */
#include "core/TextEntry.h"

#include "core/Geometry.h"
#include "core/Globals.h"
#include "core/MainFrame.h"
#include "core/Process.h"
#include "platform/Platform.h"

DEFINE_GLOBAL(g_strEdit);
DEFINE_GLOBAL(g_EditType, ED_NONE);

namespace {

constexpr int kMaxCharacters = 90;
constexpr Point kParked{-1000, -1000};

// The one box that serves every text field.
platform::TextBox& Name() { return *platform::Get().textBox; }

}  // namespace

void SetEditEnable(bool show, int type, int keep) {
    Name().SetVisible(show);
    g_EditType = type;
    Name().SetMaxLength(kMaxCharacters);
    // Leaves before the clear below, so this path does not itself wipe the g_strEdit that the
    // receiver of SM_EDIT_DONE reads.
    if (!show) return DestroyEdit();

    // The box is emptied too, or an unfinished password would turn up in the next field.
    if (keep == 0) g_strEdit.clear();
    Name().SetMasked(type == ED_REG_PASSWORD || type == ED_LOGIN_PASSWORD);
    Name().SetText(g_strEdit);
    Name().BeginEditing();
}

void DestroyEdit() {
    Name().SetText("");
    SetEditPos(kParked.x, kParked.y);
}

void SetEditPos(int x, int y) { Name().SetPosition({static_cast<float>(x), static_cast<float>(kScreenHeight - y)}); }

void MainFrame::PrepareEditBox() {
    Name().Prepare({.size = {286, 43}, .background = "born.png", .fontSize = 12, .textColor = {255, 255, 255}}, this);
}

void MainFrame::OnEditTextChanged(std::string_view text) { g_strEdit = text; }

void MainFrame::OnEditEnded() {
    if (g_strEdit.empty()) return;
    // Posted first, because closing sets g_EditType to ED_NONE.
    PostMess(SM_EDIT_DONE, g_EditType, 1);
    SetEditEnable(false, ED_NONE, 0);
}
