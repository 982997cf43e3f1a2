/*
 * Opens the common pop-ups through g_PopupCtrl and handles their buttons and answers. The Show
 * functions narrow down to its two Create overloads, one for message pictures and one for text. A
 * button id goes through RoutePopupButton to the stack, and the answer that the stack then posts
 * can be given to AnswerCommonPopup.
 */
#include "toolkit/Notices.h"

#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "frames/share_t.h"
#include "platform/Platform.h"
#include "server/HttpCtrl.h"

void ShowPopup(int kind, FrameRef message, int type, int item, int amount) {
    g_PopupCtrl->Create(kind, message.sheet, message.frame, type, kCentre.x, kCentre.y, item, amount);
}

void ShowNotice(FrameRef message, int item, int amount) { ShowPopup(PK_NOTICE, message, PT_OK, item, amount); }

void ShowTextPopup(int kind, std::string_view title, std::string_view body, int textSize, Rgb color) {
    g_PopupCtrl->Create(kind, title, body, "", PT_OK, kCentre.x, kCentre.y, kPopupBoard.width, kPopupBoard.height,
                        color.r, color.g, color.b, textSize, 0);
}

void ShowReward(int itemCode, int amount) { ShowNotice({SPR_SHARE_T, share_t::kReward}, itemCode, amount); }

void ShowStorageFull() { ShowNotice({SPR_SHARE_T, share_t::kStorageFull}); }

void ShowShortage(int resourceItem) {
    // The material message covers every resource other than gold and diamonds.
    int message = share_t::kNoMaterial;
    if (resourceItem == ITEM_GOLD) message = share_t::kNoGold;
    if (resourceItem == ITEM_DIAMOND) message = share_t::kNoDiamonds;
    ShowNotice({SPR_SHARE_T, message}, resourceItem);
}

bool RoutePopupButton(int id) {
    if (!InRange(id, UI_POPUP_FIRST, UI_POPUP_LAST)) return false;
    // The offset keeps both slot and button: 9013 becomes 13, the second button of slot 3. The id
    // counts as handled even if the stack ignores it.
    g_PopupCtrl->Excute(id - UI_POPUP_FIRST);
    return true;
}

bool AnswerCommonPopup(int kind) {
    switch (kind) {
        case PK_NETWORK:
            // Closed before the retry, because this removes every PK_NETWORK pop-up and would also
            // take one that the retry opened.
            g_PopupCtrl->Destroy(PK_NETWORK);
            g_HttpCtrl->reSendPacket();
            return true;
        // Closes just the top pop-up, so other notices below it stay open.
        case PK_NOTICE: g_PopupCtrl->Destroy(); return true;
        case PK_FATAL: platform::EndApplication(); return true;
        default: return false;
    }
}
