/*
 * Runs the mailbox: a scrolling list on the left, the selected letter on the right, and buttons to
 * delete a mail or take rewards. Opening it asks the server for the list, whose arrival comes back
 * through OnMessage. Touches select a row, and the buttons act on that selection or on all mails.
 * Whatever changes the list, a mail's status or the selection must end in UpdateControls, which
 * refreshes the scroll range and the take button.
 */
#include "social/MailWindow.h"

#include <cstdlib>

#include "core/Inventory.h"
#include "frames/main_icon.h"
#include "frames/option_t.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Storage.h"
#include "server/HttpCtrl.h"
#include "server/Mail.h"
#include "social/Lettering.h"
#include "social/Rewards.h"
#include "social/RowList.h"
#include "toolkit/Notices.h"

namespace {

constexpr RowList kList{.view = {153, 200, 400, 320}, .pitch = 100, .pageHeight = 310};
constexpr int kTapSlack = 4;
constexpr Rgb kSelectedTint{220, 175, 120};

// Their pictures would meet edge to edge, where one touch would press both: they stand a little apart.
constexpr Point kButtonsAt{569, 290};
constexpr ButtonDef kButtons[] = {
    {UI_MAIL_DELETE,
     kButtonsAt + Point{-6, 0},
     {SPR_MAIN_ICON, main_icon::kDeleteButton},
     {SPR_OPTION_T, option_t::kDelete}},
    {UI_MAIL_TAKE, kButtonsAt + Point{6, 0}, {SPR_MAIN_ICON, main_icon::kTakeButton}, {SPR_OPTION_T, option_t::kTake}},
    {UI_MAIL_TAKE_ALL, kButtonsAt, {SPR_MAIN_ICON, main_icon::kTakeAllButton}, {SPR_OPTION_T, option_t::kTakeAll}},
    {UI_MAIL_CLOSE, {989, 90}, {SPR_SHARE, share::kClose}},
};

// Only the first g_MailCnt entries hold mails. The span looks into g_Mail itself, so a status set
// through it stays.
std::span<_MAILDATA> Mails() { return std::span(g_Mail).first(g_MailCnt); }

bool IsNew(const _MAILDATA& mail) { return mail.status == MAIL_NEW; }

// False when the bag has no room; the mail then keeps its reward.
bool Take(_MAILDATA& mail) {
    if (mail.mailType == kRewardMail) {
        // Refused before anything is changed or sent, so the mail stays new and can be taken
        // later. A mail of another type needs no room and is only confirmed.
        if (!RewardFits(mail.rewardItem, mail.amount)) return false;
        g_Inventory->InsertItem(mail.rewardItem, mail.amount);
    }
    g_HttpCtrl->SendMailConfirm(mail.mailSeq);
    mail.status = MAIL_TAKEN;
    return true;
}

void DrawLetter(const _MAILDATA& mail) {
    DrawFitted(mail.title, 22, {776, 172}, 370, kInk, ALIGN_CENTRE);
    FillArea({600, 196, 352, 2}, kFadedInk);
    DrawWrapped(mail.contents, 16, {616, 208, 320, 160}, kInk);
    DrawReward(mail.rewardItem, mail.amount, {776, 412});
}

}  // namespace

void CMailWindow::Load() {
    g_Grp->LoadSprite(SPR_OPTION_T, "option/option_t_k");
    ui.CreateButtons(kButtons);
    // Nothing to scroll until UpdateControls knows the number of mails.
    ui.CreateScroll(UI_MAIL_LIST, kList.view, AXIS_Y, 0);
    touchDownY = -1;
}

void CMailWindow::Destroy() {
    // The new-mail mark is worked out on closing, from what is still untaken.
    g_NewMail = std::ranges::any_of(Mails(), IsNew) ? 1 : 0;
    ui.Initialze();
    g_Grp->UnloadSprite(SPR_OPTION_T);
}

// Also false for an empty list, so callers need no test of their own for that.
bool CMailWindow::HasSelection() const { return HasIndex(Mails(), selectedMail); }

void CMailWindow::UpdateControls() {
    ui.SetSlingMax(UI_MAIL_LIST, AXIS_Y, kList.Range(g_MailCnt));
    // The selection is tested first, since the index may point past the last mail.
    ui.SetEnable(UI_MAIL_TAKE, HasSelection() && IsNew(g_Mail[selectedMail]));
}

void CMailWindow::DeleteMail() {
    if (!HasSelection()) return;
    // Sent before the row is removed, because afterwards the same index names the next mail.
    g_HttpCtrl->SendDeleteMail(g_Mail[selectedMail].mailSeq);
    RemoveRow(g_Mail, g_MailCnt, selectedMail);
    // Deleting the last of five moves the selection from 4 to 3; deleting an earlier one leaves
    // the index, now on the mail that followed. After the only mail it stays 0, which HasSelection
    // refuses.
    if (selectedMail >= g_MailCnt && selectedMail > 0) --selectedMail;
    UpdateControls();
}

void CMailWindow::GetMail() {
    if (!HasSelection() || !IsNew(g_Mail[selectedMail])) return;
    _MAILDATA& mail = g_Mail[selectedMail];
    Take(mail) ? ShowReward(mail.rewardItem, mail.amount) : ShowStorageFull();
    UpdateControls();
}

void CMailWindow::AllGetMail() {
    bool bagFull = false;
    for (_MAILDATA& mail : Mails()) {
        // A reward that does not fit does not end the round, as a later one may still find room;
        // one notice at the end covers them all.
        if (IsNew(mail) && !Take(mail)) bagFull = true;
    }
    if (bagFull) ShowStorageFull();
    UpdateControls();
}

void CMailWindow::TouchIn(int x, int y) {
    ui.TouchIn(x, y);
    // Remembers where the press began, so that TouchOut can tell a tap from a drag of the list.
    touchDownY = kList.view.ContainsStrictly(x, y) ? y : -1;
}

void CMailWindow::TouchOut(int x, int y) {
    ui.TouchOut(x, y);
    // A drag of more than 4 pixels selects nothing. After a press outside the list touchDownY is
    // -1, and as the view begins at y 200, a release inside it is always too far away.
    if (!kList.view.ContainsStrictly(x, y) || std::abs(y - touchDownY) > kTapSlack) return;
    // Takes the scrolling out of the touch: at an offset of -150, y 260 gives (260 + 150 - 200) /
    // 100 = 2, the third mail.
    const int row = (y - ui.ScrollOffset(UI_MAIL_LIST) - kList.view.y) / kList.pitch;
    if (!HasIndex(Mails(), row)) return;
    selectedMail = row;
    UpdateControls();
}

void CMailWindow::Draw() {
    DimScreen();
    DrawTitledBoard(880, 62, 586);
    DrawFrame(SPR_OPTION_T, option_t::kMailTitle);
    DrawPanel(share::kDarkPanel, {353, 362}, {408, 336});
    DrawPanel(share::kPaperPanel, {776, 304}, {418, 330});
    DrawList();
    // Without a selection, as on an empty list, a notice fills the letter's place.
    HasSelection() ? DrawLetter(g_Mail[selectedMail]) : DrawFrame(SPR_OPTION_T, option_t::kNoMail);
    DrawFrame(SPR_SHARE2_T, share2_t::kMailHint);
    ui.DrawButtons(kButtons);
}

void CMailWindow::DrawList() {
    kList.Draw(g_MailCnt, ui.ScrollOffset(UI_MAIL_LIST), [&](int row, Point shift) {
        const _MAILDATA& mail = g_Mail[row];
        const Point at = Point{353, 240} + shift;
        // The tint shows the selection, while the grey envelope and faded title mark a mail that
        // is no longer new, so a row can show both.
        const Rgb tint = row == selectedMail ? kSelectedTint : kWhite;
        g_Grp->SpriteBlt(SPR_MAIN_ICON, main_icon::kMailRow, at.x, at.y, tint.r, tint.g, tint.b);
        g_Grp->SpriteBlt2(SPR_MAIN_ICON, main_icon::kMailEnvelope, at.x, at.y, kOpaque,
                          IsNew(mail) ? CF_NONE : CF_GREY);
        DrawFitted(mail.title, 20, at + Point{-114, -6}, 296, IsNew(mail) ? kInk : kFadedInk);
        DrawFitted(mail.sentTime, 16, at + Point{-114, 24}, 296, kInk);
    });
}

bool CMailWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_MAIL:
            lobby.OpenWindow(LW_MAIL);
            // Asked for at each opening; until the answer comes, the window works with the mails
            // already in g_Mail.
            g_HttpCtrl->SendGetMailList();
            return true;
        case UI_MAIL_CLOSE: lobby.deleteCode = CLOSE_MAIL; return true;
        case UI_MAIL_DELETE: DeleteMail(); return true;
        case UI_MAIL_TAKE: GetMail(); return true;
        case UI_MAIL_TAKE_ALL: AllGetMail(); return true;
        default: return false;
    }
}

bool CMailWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_MAIL_LIST) return false;
    // The new list may be shorter or longer, so the scroll range and take button are set again;
    // the selected index itself is kept.
    UpdateControls();
    return true;
}
