/*
 * Runs the title screen from the first notice or login to the touch that enters the lobby. Init
 * picks one way in: a maintenance notice, a new-version notice, a login with the saved key, or the
 * sign-in choice. From then on g_SelectLogin, g_MakeOvikID and `form` together decide what is
 * drawn and which buttons take touches. Touching a form row opens the shared text box, and
 * SM_EDIT_DONE brings the text back into the matching field. Further messages complete the
 * registration or close the forms, after which a touch can lead to the lobby.
 */
#include "core/Title.h"

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/JniCtrl.h"
#include "core/Settings.h"
#include "core/Sound.h"
#include "core/TextEntry.h"
#include "core/Util.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/title_t.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

DEFINE_GLOBAL(g_SelectLogin);
DEFINE_GLOBAL(g_MakeOvikID);
DEFINE_GLOBAL(g_InsertNickName);

namespace {

constexpr FrameRef kClose{SPR_SHARE, share::kClose};
constexpr FrameRef kFormButton{SPR_SHARE2, share2::kFormButton};

constexpr ButtonDef kSignInButtons[] = {
    {UI_TITLE_PLATFORM, kCentre, {SPR_SHARE2, share2::kPlatformSignIn}},
    {UI_TITLE_OWN_ACCOUNT, kCentre, {SPR_SHARE2, share2::kOwnAccount}},
};
constexpr ButtonDef kChoiceButtons[] = {
    {UI_TITLE_OPEN_LOGIN, {469, 330}, kFormButton, {SPR_SHARE2, share2::kLoginCaption}},
    {UI_TITLE_OPEN_REGISTER, {669, 330}, kFormButton, {SPR_SHARE2, share2::kRegisterCaption}},
    {UI_TITLE_CLOSE_CHOICE, {769, 210}, kClose},
};
constexpr ButtonDef kRegisterButtons[] = {
    {UI_TITLE_CLOSE_REGISTER, {769, 170}, kClose},
    {UI_TITLE_REGISTER, {569, 550}, kFormButton, {SPR_SHARE2, share2::kSubmitCaption}},
};
constexpr ButtonDef kLoginButtons[] = {
    {UI_TITLE_CLOSE_LOGIN, {769, 170}, kClose},
    {UI_TITLE_LOGIN, {569, 490}, kFormButton, {SPR_SHARE2, share2::kSubmitCaption}},
};

// The rows of the two forms, from the top.
struct FormRow {
    const char* placeholder;
    int registerEntry;
    int loginEntry;
    // A pointer to member lets the constant table name a field without having a CTitle; the
    // methods apply it to `this`.
    FixedText<100> CTitle::*text;
};
// The login form uses the first two rows, so the nickname has to stay last. The row number also
// selects the label frame in DrawRows.
constexpr FormRow kRows[] = {
    {"INSERT EMAIL", ED_REG_EMAIL, ED_LOGIN_EMAIL, &CTitle::email},
    {"INSERT PASSWOARD", ED_REG_PASSWORD, ED_LOGIN_PASSWORD, &CTitle::password},
    {"INSERT NICKNAME", ED_REG_NICK, ED_NONE, &CTitle::nickname},
};
constexpr int kLoginRows = 2;
constexpr int kRegisterRows = 3;
constexpr int kRowPitch = 80;
constexpr Rgb kStripColor{89, 58, 42};
constexpr Rgb kStripShadow{44, 29, 21};

constexpr int kAnnouncementSize = 32;
constexpr int kPromptPeriod = 40;

// Shared by DrawRows and TouchIn, so the strip that is seen is the one that reacts. Row 1 starts
// at y = 328.
constexpr Rect RowStrip(int row) { return {419, 248 + kRowPitch * row, 300, 40}; }

// Drawing, touching and creating take their list from here and so agree on it. An unknown form
// gives an empty list.
std::span<const ButtonDef> ButtonsOf(int form) {
    switch (form) {
        case CTitle::FORM_NONE: return kSignInButtons;
        case CTitle::FORM_CHOICE: return kChoiceButtons;
        case CTitle::FORM_REGISTER: return kRegisterButtons;
        case CTitle::FORM_LOGIN: return kLoginButtons;
        default: return {};
    }
}

void LogInWithSavedKey() {
    // Lets the login go out once, however often this is called while the flag stays set.
    if (g_SendLogin2 != 0) return;
    g_SendLogin2 = 1;
    // Determined before the prefix is cut off, since the prefix is the mark of an own account and
    // SendLogin still needs to know.
    const bool ownAccount = g_GoogleId.view().starts_with(kOwnAccountPrefix);
    if (ownAccount) g_GoogleId = g_GoogleId.view().substr(kOwnAccountPrefix.size());
    g_HttpCtrl->SendLogin(ownAccount);
}

// One star per byte, so a three-byte character shows as three. The secret must be shorter than 100
// bytes, because the stars stop growing at 99 and the loop would not end; a password field holds
// no more than that.
FixedText<100> Masked(std::string_view secret) {
    FixedText<100> stars;
    while (stars.size() < secret.size()) stars.Append("*");
    return stars;
}

void DrawVersion() {
    const auto label = Format("VER.%d", kClientVersion);
    // The black copy, one pixel off, goes first and serves as a shadow under the white one.
    g_Font->DrawText(label, 11, 21, ALIGN_LEFT, 0, 0, 0, kOpaque);
    g_Font->DrawText(label, 10, 20, ALIGN_LEFT, 255, 255, 255, kOpaque);
}

void OnPopupAnswer(int kind) {
    // Answers that AnswerCommonPopup takes end here; of the rest, just the new-version notice has
    // an effect.
    if (AnswerCommonPopup(kind) || kind != PK_NEW_VERSION) return;
    g_JniCtrl->OpenSite(g_Settings.storePage);
    platform::EndApplication();
}

}  // namespace

void CTitle::Init() {
    g_Image[IMG_LOGO] = g_Grp->LoadImage("title/title_logo");
    g_Sound->Load(SND_MUSIC, "bgm_title");
    g_Sound->Play(SND_MUSIC, true);

    // The order is the precedence: either notice keeps the saved key from being used and the
    // sign-in buttons from being created.
    if (g_ShowSytem != 0) {
        ShowTextPopup(PK_FATAL, "", Localized("Sorry, server maintenance.", "죄송합니다. 서버 점검중입니다."),
                      kAnnouncementSize);
    } else if (g_ShowNew != 0) {
        ShowTextPopup(PK_NEW_VERSION, "", "A new version is available.<R>Go to the store!", kAnnouncementSize);
    } else if (g_FileManager->LoadID() == 1) {
        // No buttons are made on this path. If g_SelectLogin is 0, the screen waits for
        // g_StartReady before it shows the prompt and accepts a touch.
        LogInWithSavedKey();
    } else {
        g_SelectLogin = 1;
        uiCtrl.CreateButtons(kSignInButtons);
    }
}

void CTitle::Free() {
    uiCtrl.Initialze();
    g_Grp->UnloadImage(g_Image[IMG_LOGO]);
    g_Grp->UnloadSprite(SPR_TITLE);
    g_Grp->UnloadSprite(SPR_TITLE_T);
}

void CTitle::Process() { uiCtrl.Process(); }

void CTitle::Draw() {
    DrawFrame(SPR_TITLE, 0);
    const int bob = g_Util->GetDelay(120, 1, true) / 10;
    g_Grp->DrawImage3(g_Image[IMG_LOGO], kCentre.x, 460 - bob, 0.7F, 0.7F);

    // Tested first because g_SelectLogin stays set while a form is open; the other way round, the
    // form would never be drawn.
    if (g_MakeOvikID != 0) {
        DrawForm();
    } else if (g_SelectLogin != 0) {
        DimScreen();
        // The prompt blinks, visible for the first 20 of every 40 counts: 45 leaves 5 and shows
        // it, 65 leaves 25 and hides it.
        uiCtrl.DrawButtons(kSignInButtons);
    } else if (g_StartReady > START_NOT_READY && g_ProcTimer % kPromptPeriod < kPromptPeriod / 2) {
        DrawFrame(SPR_TITLE_T, title_t::kStartPrompt);
    }
    DrawVersion();
}

void CTitle::DrawForm() {
    switch (form) {
        case FORM_CHOICE:
            DimScreen();
            DrawPanel(share::kWoodPanel, {569, 318}, {500, 260}, {BOX_PANEL, -60, 0, 8.2F, 6.0F, 3, 1});
            DrawPanel(share::kTitleBar, {569, 340}, {480, 300}, {BOX_BAR, -110, -140, 11.0F, 1.0F, 3, 1});
            DrawFrame(SPR_SHARE2, share2::kAccountTitle);
            break;
        case FORM_REGISTER:
            DrawPanel(share::kWoodPanel, {569, 338}, {500, 360}, {BOX_PANEL, -60, -4, 8.2F, 8.7F, 3, 1});
            DrawPanel(share::kTitleBar, {569, 296}, {480, 300}, {BOX_BAR, -110, -118, 11.0F, 1.0F, 3, 1});
            DrawPanel(share::kTitlePlate, {569, 355}, {280, 390}, {BOX_BAR, -50, -118, 5.0F, 1.0F, 3, 1});
            DrawFrame(SPR_SHARE2, share2::kRegisterTitle, {569, 160});
            DrawRows(kRegisterRows);
            break;
        case FORM_LOGIN:
            DrawPanel(share::kWoodPanel, {569, 298}, {500, 300}, {BOX_PANEL, -60, -4, 8.2F, 7.5F, 3, 1});
            DrawPanel(share::kTitleBar, {569, 296}, {480, 300}, {BOX_BAR, -110, -118, 11.0F, 1.0F, 3, 1});
            DrawFrame(SPR_SHARE2, share2::kLoginTitle);
            DrawRows(kLoginRows);
            break;
        // Leaves without the buttons below, which for FORM_NONE would be the sign-in pair.
        default: return;
    }
    uiCtrl.DrawButtons(ButtonsOf(form));
}

void CTitle::DrawRows(int count) {
    for (int i = 0; i < count; ++i) {
        const FormRow& row = kRows[i];
        const Rect strip = RowStrip(i);
        DrawFrame(SPR_SHARE2, share2::kFormLabel + i, {strip.x - 60, strip.y - 26});
        FillArea(strip, kStripColor);
        FillArea({strip.x, strip.y, strip.width, 2}, kStripShadow);

        // The password row is recognised by its member pointer, so it is masked in both forms.
        const FixedText<100> shown = row.text == &CTitle::password ? Masked(password) : this->*row.text;
        g_Font->DrawText(shown.empty() ? row.placeholder : shown.c_str(), kCentre.x, strip.y + 30, ALIGN_CENTRE, 255,
                         255, 255, kOpaque);
    }
}

void CTitle::TouchIn(int x, int y, int /*id*/) {
    // Once signing in is over, the whole screen is one start button, but it does nothing until
    // g_StartReady has passed START_NOT_READY.
    if (g_SelectLogin == 0) {
        if (g_StartReady > START_NOT_READY) SetProcess(PS_LOBBY);
        return;
    }
    // Zero rows for the other forms, so their touches go to the buttons alone.
    const int rows = form == FORM_REGISTER ? kRegisterRows : form == FORM_LOGIN ? kLoginRows : 0;
    for (int i = 0; i < rows; ++i) {
        if (!RowStrip(i).ContainsStrictly(x, y)) continue;
        // The box opens empty even if the field has text. That text stays until a new entry is
        // finished, and an empty entry sends no SM_EDIT_DONE, so it cannot erase the field.
        SetEditEnable(true, form == FORM_REGISTER ? kRows[i].registerEntry : kRows[i].loginEntry, 0);
    }
    uiCtrl.TouchInButtons(ButtonsOf(form), x, y);
}

void CTitle::TouchOut(int x, int y, int /*id*/) {
    if (g_SelectLogin != 0) uiCtrl.TouchOut(x, y);
}

void CTitle::TouchMove(int x, int y, int /*id*/) {
    if (g_SelectLogin != 0) uiCtrl.TouchMove(x, y);
}

int CTitle::SendMess(int type, int a, int /*b*/, int /*c*/) {
    switch (type) {
        case SM_CONTROL: OnControl(a); break;
        case SM_POPUP_ANSWER: OnPopupAnswer(a); break;
        case SM_EDIT_DONE: OnTextEntered(a); break;
        case SM_ACCOUNT_READY: CloseForms(); break;
        // Second step of registering: the register button sends just the nickname to
        // SendCheckNick, and the account follows here, with the fields as they stand when this
        // message arrives.
        case SM_NICK_FREE:
            g_InsertNickName = nickname;
            g_HttpCtrl->SendRegist2(nickname, email, password);
            break;
        case SM_GOOGLE_ACCOUNT:
            CloseForms();
            g_FileManager->SaveID(g_GoogleId);
            break;
        default: break;
    }
    return 0;
}

void CTitle::OnControl(int id) {
    switch (id) {
        case UI_TITLE_PLATFORM: g_CheckLogin = 1; return g_JniCtrl->GoogleLogin();
        // OpenForm adds the new buttons without removing those of the form before. Closing a form
        // therefore destroys its own list and sets `form` back, and the buttons underneath are
        // still there.
        case UI_TITLE_OWN_ACCOUNT: g_MakeOvikID = 1; return OpenForm(FORM_CHOICE);
        case UI_TITLE_OPEN_LOGIN: return OpenForm(FORM_LOGIN);
        case UI_TITLE_OPEN_REGISTER: return OpenForm(FORM_REGISTER);
        case UI_TITLE_CLOSE_CHOICE:
            g_MakeOvikID = 0;
            form = FORM_NONE;
            return uiCtrl.DestroyButtons(kChoiceButtons);
        case UI_TITLE_CLOSE_REGISTER: form = FORM_CHOICE; return uiCtrl.DestroyButtons(kRegisterButtons);
        case UI_TITLE_CLOSE_LOGIN: form = FORM_CHOICE; return uiCtrl.DestroyButtons(kLoginButtons);
        case UI_TITLE_REGISTER:
            if (!email.empty() || !password.empty() || !nickname.empty()) g_HttpCtrl->SendCheckNick(nickname);
            return;
        case UI_TITLE_LOGIN:
            if (!email.empty() || !password.empty()) g_HttpCtrl->SendLogin2(email, password);
            return;
        default: RoutePopupButton(id);
    }
}

void CTitle::OpenForm(Form newForm) {
    // Both forms share the three fields, so they are emptied on opening; otherwise a password
    // typed for registering would appear in the login form.
    for (const FormRow& row : kRows) (this->*row.text).clear();
    form = newForm;
    uiCtrl.CreateButtons(ButtonsOf(form));
}

// Leaves the buttons in uiCtrl: with g_SelectLogin at 0 they are neither drawn nor touched, and
// Free resets uiCtrl later.
void CTitle::CloseForms() {
    g_MakeOvikID = 0;
    g_SelectLogin = 0;
    form = FORM_NONE;
}

void CTitle::OnTextEntered(int type) {
    for (const FormRow& row : kRows) {
        // The nickname row has ED_NONE as its login entry, so without the first test a message of
        // that type would overwrite the nickname. Text longer than the field's 99 bytes is cut
        // between characters.
        if (type != ED_NONE && (type == row.registerEntry || type == row.loginEntry)) this->*row.text = g_strEdit;
    }
}
