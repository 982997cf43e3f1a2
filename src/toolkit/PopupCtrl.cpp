/*
 * Keeps a stack of modal pop-ups in which the slot number ties together the Popup record, its text
 * list in g_Font and its button ids. Create fills the slot at `top`, and Close moves the slots
 * above down, so all three must always move together. Touches on buttons go to the top pop-up
 * alone. A fired button comes back through Excute, which posts an answer or closes the pop-up.
 */
#include "toolkit/PopupCtrl.h"

#include "core/Globals.h"
#include "core/JniCtrl.h"
#include "core/Process.h"
#include "core/TextEntry.h"
#include "frames/share.h"
#include "toolkit/Font.h"

DEFINE_GLOBAL(g_PopupCtrl);

namespace {

constexpr Size kDefaultTextBoard{461, 240};
constexpr int kTextMargins = 86;
constexpr int kButtonDrop = 90;
constexpr int kButtonSpread = 60;
// Both areas are compared with the raw touch point, so they do not follow a pop-up created at
// another centre.
constexpr Rect kAmountLineTouch = Rect::Between(470, 666, 313, 341);
constexpr Rect kAdButtonTouch = Rect::Between(468, 670, 472, 544);

}  // namespace

bool Popup::OffersAdvertisement() const { return kind == PK_NOTICE && g_GetRewardItem >= 1; }

CPopupCtrl::CPopupCtrl()
    : boardSheet(SPR_SHARE),
      boardFrame(share::kWoodPanel),
      yesFrame(share::kYes),
      noFrame(share::kNo),
      okFrame(share::kYes) {}

void CPopupCtrl::SetBoardImage(int sheet, int frame) {
    // The buttons take their frames from this sheet too, so a new sheet needs matching frames from
    // SetButtonImage. Both apply to buttons created from then on.
    boardSheet = sheet;
    boardFrame = frame;
}

void CPopupCtrl::SetButtonImage(int yes, int no, int ok) {
    yesFrame = yes;
    noFrame = no;
    okFrame = ok;
}

void CPopupCtrl::Create(int kind, int sheet, int frame, int type, int x, int y, int item, int amount) {
    // A full stack drops the request silently. Ten is also the limit of the ids: slot 10 would
    // give a first button 9010, which is slot 0's second.
    if (IsFull()) return;
    g_Font->CreateTextFiledList(top, "", 0, 0, 0, 0, 0);  // message frame 0 would show the slot's last text
    // A quantity pop-up is a yes/no one with an amount line, so CreateButtons needs no case for
    // it.
    Push({.type = type == PT_QUANTITY ? PT_YESNO : type,
          .kind = kind,
          .quantityMode = type == PT_QUANTITY,
          .centre = {x, y},
          .size = kPopupBoard,
          .sheet = sheet,
          .frame = frame,
          .item = item,
          .amount = amount});
}

void CPopupCtrl::Create(int kind, std::string_view title, std::string_view body, std::string_view footer, int type,
                        int x, int y, int width, int height, int r, int g, int b, int size, int value) {
    if (IsFull()) return;
    const Size board = width == -1 ? kDefaultTextBoard : Size{width, height};
    // The body is kept only in the font's text slot, not in the Popup. This must come before Push,
    // which raises `top`. A board 500 wide leaves 414 for the text.
    g_Font->CreateTextFiledList(top, body, board.width - kTextMargins, r, g, b, size);
    Push({.type = type,
          .kind = kind,
          .value = value,
          .title = title,
          .footer = footer,
          .centre = {x, y},
          .size = board});
}

void CPopupCtrl::Push(const Popup& popup) {
    popups[top] = popup;
    // The buttons get the old `top` as their slot, and only then does the count grow.
    CreateButtons(top++);
}

void CPopupCtrl::CreateButtons(int index) {
    const Popup& popup = popups[index];
    const auto create = [&](int firstId, int dx, int frame) {
        // Slot 2 gets the ids 9002 and 9012.
        controls.CreateButton({firstId + index, popup.centre + Point{dx, kButtonDrop}, {boardSheet, frame}});
    };
    if (popup.type == PT_OK) create(UI_POPUP_FIRST, 0, okFrame);
    if (popup.type == PT_YESNO) {
        create(UI_POPUP_FIRST, kButtonSpread, yesFrame);
        create(UI_POPUP_SECOND, -kButtonSpread, noFrame);
    }
}

// The pop-ups above move down, with their texts and button ids.
void CPopupCtrl::Close(int index) {
    // Ids depend on the slot, so the buttons from here up all go and are made again after the
    // move. Closing slot 1 of 3 removes the buttons of slots 1 and 2, moves slot 2 into 1 and
    // creates the buttons of slot 1.
    for (int i = index; i < top; ++i) controls.Destroy({UI_POPUP_FIRST + i, UI_POPUP_SECOND + i});
    --top;
    for (int i = index; i < top; ++i) {
        popups[i] = popups[i + 1];
        g_Font->MoveTextFiledList(i + 1, i);
        CreateButtons(i);
    }
}

void CPopupCtrl::Destroy() {
    if (top > 0) Close(top - 1);
}

void CPopupCtrl::Destroy(int kind) {
    // Runs from the top down, because Close shifts the slots above it and those have already been
    // checked. Counting up would skip the one that moves into the gap.
    for (int i = top - 1; i >= 0; --i) {
        if (popups[i].kind == kind) Close(i);
    }
}

void CPopupCtrl::Process() {
    if (top > 0) controls.Process();
}

int CPopupCtrl::touchIn(int x, int y) {
    const Popup* popup = Top();
    if (popup == nullptr) return 0;

    bool pressed = false;
    // A touch on the amount line opens the entry field and is not offered to the buttons, so it
    // returns 0.
    if (popup->quantityMode && kAmountLineTouch.Contains(x, y)) {
        SetEditEnable(true, ED_AMOUNT, 0);
    } else {
        pressed = controls.TouchIn(UI_POPUP_FIRST + top - 1, x, y) != 0 ||
                  controls.TouchIn(UI_POPUP_SECOND + top - 1, x, y) != 0;
    }

    if (popup->OffersAdvertisement() && kAdButtonTouch.Contains(x, y)) {
        g_AdType = AD_DOUBLE_REWARD;
        g_JniCtrl->AdCtrl();
        // The notice closes here without posting an answer. `popup` must not be used after this,
        // as its slot is no longer on the stack.
        Destroy();
    }
    return pressed ? 1 : 0;
}

int CPopupCtrl::touchMove(int x, int y) { return top > 0 ? controls.TouchMove(x, y) : 0; }

int CPopupCtrl::touchOut(int x, int y) { return top > 0 ? controls.TouchOut(x, y) : 0; }

// A button fires a few frames after its release. A pop-up that arrived meanwhile must not be answered unseen.
void CPopupCtrl::Excute(int button) {
    const Popup* popup = Top();
    if (popup == nullptr) return;
    const int id = UI_POPUP_FIRST + button;
    // Only the top slot's ids match. With three open, button 2 posts the answer, 12 closes the
    // pop-up and 1 does nothing.
    if (id == UI_POPUP_FIRST + top - 1) {
        PostMess(SM_POPUP_ANSWER, popup->kind, popup->value);
    } else if (id == UI_POPUP_SECOND + top - 1) {
        Destroy();
    }
}
