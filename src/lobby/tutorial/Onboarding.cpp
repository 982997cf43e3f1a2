// A new player's three choices: a nickname, a faction and a starting hero. The tutorial script follows them.

#include "lobby/tutorial/Onboarding.h"
#include "battle/UnitCtrl.h"
#include "core/Inventory.h"
#include "core/TextEntry.h"
#include "core/Title.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/login.h"
#include "frames/login_t.h"
#include "frames/share.h"
#include "frames/stage.h"
#include "lobby/Lobby.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "toolkit/Paint.h"

namespace {
constexpr ButtonDef kNicknameButton{UI_NICKNAME_CONFIRM, {569, 420}, {SPR_SHARE, share::kYes}};
// Made when a faction is picked, not when the stage begins, and not destroyed by a cancel;
// OfferedButtons decides whether they react.
constexpr ButtonDef kFactionButtons[] = {
    {UI_FACTION_CONFIRM, {629, 420}, {SPR_SHARE, share::kYes}},
    {UI_FACTION_CANCEL, {509, 420}, {SPR_SHARE, share::kNo}},
};
constexpr ButtonDef kHeroButtons[] = {
    {UI_FIRST_HERO_CONFIRM, {629, 430}, {SPR_SHARE, share::kYes}},
    {UI_FIRST_HERO_CANCEL, {509, 430}, {SPR_SHARE, share::kNo}},
};

constexpr int kChoices = 3;  // factions, heroes of a team, and skills with a tooltip
// Lies just inside the 300 by 40 box that DrawNicknameStage paints at (419, 330), so the two have
// to be moved together.
constexpr Rect kNicknameField = Rect::Between(420, 717, 331, 368);
constexpr Rect kPreviousTeam = Rect::Between(164, 241, 297, 424);
constexpr Rect kNextTeam = Rect::Between(904, 971, 297, 424);

// Three areas side by side.
struct Choices {
    Rect first;
    int pitch;

    // 1 to 3, or 0 for none.
    int At(int x, int y) const {
        // The touch is moved back to the first area for each test. With kHeroStands, x = 520 fails
        // as it is, but 520 - 180 = 340 lies between 327 and 452, so the answer is 2 if y fits
        // too.
        for (int i = 0; i < kChoices; ++i) {
            if (first.Contains(x - pitch * i, y)) return i + 1;
        }
        return 0;
    }
};
constexpr Choices kFactionCards{Rect::Between(291, 465, 180, 463), 192};
constexpr Choices kHeroStands{Rect::Between(327, 452, 253, 406), 180};
constexpr Choices kSkillIcons{Rect::Between(522, 589, 299, 367), 80};

void LoadOnboardingSheets() {
    g_Grp->LoadSprite(SPR_LOGIN, "login/login");
    g_Grp->LoadSprite(SPR_LOGIN_T, "login/login_t_k");
    g_Grp->LoadSprite(SPR_MOUSE, "login/mouse");
}

// Wraps in both directions: stepping back from team 0 gives (-1 + teams) % teams, the last team,
// where a plain remainder would be negative. The units go to slots 0 to 2 of g_UnitCtrl, where
// DrawTeam, DrawPickedHero and ProcessTutoPop expect them. teamList must not be empty.
void ShowTeam(CLobby& lobby, int team) {
    const int teams = static_cast<int>(teamList.size());
    lobby.tutoTeam = (team + teams) % teams;
    for (int slot = 0; slot < kChoices; ++slot) {
        g_UnitCtrl->InsertBattleUnit(slot, teamList[lobby.tutoTeam][slot], kNoHero, 1);
    }
}

// Needs tutoHero at 1 to 3. With 0 or -1, which mean no choice, the index would fall before the
// start of the team.
int PickedUnit(const CLobby& lobby) { return teamList[lobby.tutoTeam][lobby.tutoHero - 1]; }

void DrawTitledBoard(Point centre, Size size) {
    DrawPanel(share::kWoodPanel, centre, size);
    DrawBar(share::kTitleBar, centre, {size.width - 8, size.height - 4});
}

void DrawUnit(int slot, Point feet) {
    // The position is set before each drawing because a picked hero is drawn twice in one frame,
    // on its stand and again on the detail board.
    g_UnitCtrl->units[slot].MoveTo(feet);
    g_UnitCtrl->Draw(slot, kOpaque, 0);
}

void DrawNicknameStage(CUICtrl& controls) {
    DrawTitledBoard(kCentre, {480, 300});
    DrawFrame(SPR_LOGIN_T, login_t::kNicknameTitle, {569, 200});
    DrawFrame(SPR_LOGIN_T, login_t::kNicknamePrompt, {569, 300});
    FillArea({419, 330, 300, 40}, {89, 58, 42});
    g_Grp->DrawRect(419, 330, 300, 40, 44, 29, 21);
    controls.Draw(UI_NICKNAME_CONFIRM);
    DrawLabel(g_InsertNickName.empty() ? "INSERT NICKNAME" : g_InsertNickName.view(), 16, {569, 358});
}

void DrawFactionStage(CUICtrl& controls, int picked) {
    DrawTitledBoard({569, 320}, {640, 430});
    DrawFrame(SPR_LOGIN_T, login_t::kFactionTitle, {569, 330});
    for (int i = 0; i < kChoices; ++i) {
        DrawFrames(SPR_LOGIN, {login::kFactionCards + i, login::kFactionEmblems + i});
        DrawFrame(SPR_LOGIN_T, login_t::kFactionNames + i);
    }
    DrawFrame(SPR_LOGIN_T, login_t::kFactionHint);
    // A pick counts from 1, so its frames are found at picked - 1; without a pick there is no
    // confirmation to lay over the cards.
    if (picked <= 0) return;

    constexpr Point kEmblemFoot{569, 314};
    DimScreen(120);
    DrawTitledBoard({569, 290}, {440, 370});
    DrawFrames(SPR_LOGIN, {login::kPedestal, login::kPickedEmblems + picked - 1}, kEmblemFoot);
    DrawFrames(SPR_LOGIN_T, {login_t::kPickedFactions + picked - 1, login_t::kJoinFaction}, kEmblemFoot);
    controls.DrawButtons(kFactionButtons);
}

void DrawTeam() {
    DrawTitledBoard({569, 330}, {660, 400});
    for (int slot = 0; slot < kChoices; ++slot) {
        // Gives 389, 569 and 749, about the middles of the touch areas in kHeroStands.
        const int x = 389 + kHeroStands.pitch * slot;
        DrawFrame(SPR_LOGIN, login::kHeroStand, {x, 320});
        DrawFrame(SPR_LOGIN, login::kPedestal, {x, 370});
        DrawUnit(slot, {x, 380});
        DrawLabel(g_UnitCtrl->units[slot].Row().name, 15, {x, 448});
    }
    DrawFrames(SPR_LOGIN_T, {login_t::kHeroTitle, login_t::kHeroPrompt, login_t::kHeroHint}, {569, 330});
    DrawFrame(SPR_LOGIN_T, login_t::kMoreHeroes);
    const int bob = g_Util->GetDelay(5, 3, true);
    DrawFrame(SPR_STAGE, stage::kArrowLeft, {739 - bob, 320});
    DrawFrame(SPR_STAGE, stage::kArrowRight, {399 + bob, 320});
}

void DrawPickedHero(const CLobby& lobby) {
    const int slot = lobby.tutoHero - 1;
    const _UNITINFO& unit = g_UnitInfo->Unit(PickedUnit(lobby));
    DimScreen(120);
    DrawTitledBoard({574, 305}, {580, 360});
    DrawFrame(SPR_LOGIN, login::kHeroDetail);
    DrawFrame(SPR_LOGIN, login::kPedestal, {409, 320});
    DrawUnit(slot, {409, 336});
    DrawFrame(SPR_LOGIN_T, login_t::kHeroDetail);
    DrawLabel(unit.name, 20, {637, 226});
    lobby.uiCtrl->DrawButtons(kHeroButtons);

    int x = 513;
    for (const auto total : {&CUnitCtrl::GetTotalHP, &CUnitCtrl::GetTotalAtk, &CUnitCtrl::GetTotalDef,
                             &CUnitCtrl::GetTotalSPD, &CUnitCtrl::GetTotalINT}) {
        DrawNumber(NUM_UI0, (g_UnitCtrl.get()->*total)(slot, TM_BASE), {x, 274});
        x += 62;
    }
    for (int i = SK_ACTIVE; i <= kPassives.back(); ++i) {
        // A missing skill leaves a gap instead of moving the others up, because the touch area at
        // place i gives tutoSkill i + 1, and the tooltip below reads skills[tutoSkill - 1].
        if (unit.skills[i] <= 0) continue;
        const int icon = IMG_SKILL_ICON + g_UnitInfo->GetSkillIconSlot(g_UnitInfo->Skill(unit.skills[i]).icon);
        g_Grp->DrawImage3(ImageAt(icon), 523 + kSkillIcons.pitch * i, 300, 1.25F, 1.25F, kOpaque, CF_NONE, 0, FLIP_NONE,
                          ANCHOR_TOP_LEFT);
    }

    const _SKILLINFO* held = lobby.tutoSkill > 0 ? g_UnitInfo->FindSkill(unit.skills[lobby.tutoSkill - 1]) : nullptr;
    if (held == nullptr || held->code == 0) return;
    DrawPanel(share::kDetailPanel, {569, 150}, {760, 96});
    DrawLabel(held->name, 18, {569, 150});
    DrawLabel(held->description, 14, {569, 180});
}

// The buttons that the shown stage offers.
std::span<const ButtonDef> OfferedButtons(const CLobby& lobby) {
    // The three touch handlers go through this list, so buttons left from a cancelled choice do
    // not react. The spans point to constants of this file and stay valid after the return.
    if (lobby.tutoStage == TUTO_NICKNAME) return {&kNicknameButton, 1};
    if (lobby.tutoStage == TUTO_FACTION && lobby.tutoForce > 0) return kFactionButtons;
    if (lobby.tutoStage == TUTO_HERO && lobby.tutoHero > 0) return kHeroButtons;
    return {};
}

void TouchTeam(CLobby& lobby, int x, int y) {
    if (kNextTeam.Contains(x, y)) ShowTeam(lobby, lobby.tutoTeam + 1);
    if (kPreviousTeam.Contains(x, y)) ShowTeam(lobby, lobby.tutoTeam - 1);
    // Both arrow areas lie outside the stands, so a touch that changes the team leaves tutoHero at
    // 0.
    lobby.tutoHero = kHeroStands.At(x, y);
    if (lobby.tutoHero > 0) lobby.uiCtrl->CreateButtons(kHeroButtons);
}
}  // namespace

void CLobby::ResumeOnboarding() {
    // The page is passed on as the stage, so the TUTORIAL_ and TUTO_ values have to agree.
    if (!InRange(g_TutorialPage, TUTORIAL_NICKNAME, TUTORIAL_SCRIPT)) return;
    LoadOnboardingSheets();
    MakeTutoPop(g_TutorialPage);
}

void CLobby::MakeTutoPop(int stage) {
    tutoStage = stage;
    // Clears the buttons of the stage before by their range of ids, so a new button of these
    // stages needs an id within it.
    uiCtrl->DestroyRange(UI_NICKNAME_CONFIRM, UI_FIRST_HERO_CANCEL);
    if (g_Grp->GetTotalAni(SPR_LOGIN) == 0) LoadOnboardingSheets();
    // Values up to 0 count as no choice: -1 is set here, and 0 comes from a hero touch that misses
    // or from a cancelled hero.
    tutoForce = -1;
    tutoHero = -1;
    if (stage == TUTO_NICKNAME) uiCtrl->CreateButton(kNicknameButton);
    if (stage == TUTO_HERO) ShowTeam(*this, 0);
    if (stage != TUTO_SCRIPT) return;

    if (!g_Script) g_Script = std::make_unique<CScriptManager>();
    // Page 1 loads "tuto1_e.sct" or "tuto1.sct", depending on the language.
    g_Script->Load(Format("tuto%d%s.sct", g_ScriptPage, Localized("_e", "")));
    tutoStage = TUTO_NONE;
    // CSummonWindow takes 0 as the sign of the tutorial: diamond summons then use the tutorial
    // odds.
    g_bUpdateAllow = 0;
}

void CLobby::SetTeamPop(int faction) {
    tutoForce = faction;
    uiCtrl->CreateButtons(kFactionButtons);
}

void CLobby::DrawTutoPop() {
    DimScreen();
    if (tutoStage == TUTO_NICKNAME) DrawNicknameStage(*uiCtrl);
    if (tutoStage == TUTO_FACTION) DrawFactionStage(*uiCtrl, tutoForce);
    if (tutoStage != TUTO_HERO) return;
    DrawTeam();
    if (tutoHero > 0) DrawPickedHero(*this);
}

void CLobby::ProcessTutoPop() {
    uiCtrl->Process();
    if (tutoStage != TUTO_HERO) return;
    for (int slot = 0; slot < kChoices; ++slot) g_UnitCtrl->Process(slot);
}

void CLobby::TutoTouchin(int x, int y) {
    // The buttons come first, while the choice is still the old one. In the other order, the touch
    // that picks a faction or a hero would also be tested against the confirmation it had just
    // brought up.
    uiCtrl->TouchInButtons(OfferedButtons(*this), x, y);
    if (tutoStage == TUTO_NICKNAME) {
        if (kNicknameField.Contains(x, y)) SetEditEnable(true, ED_NICKNAME, 0);
    } else if (tutoStage == TUTO_FACTION) {
        // An open confirmation shields the cards beneath it from a second pick.
        if (const int faction = kFactionCards.At(x, y); faction > 0 && tutoForce <= 0) SetTeamPop(faction);
    } else if (tutoHero > 0) {
        // A touch beside the icons gives 0, which closes the tooltip.
        tutoSkill = kSkillIcons.At(x, y);
    } else {
        TouchTeam(*this, x, y);
    }
}

void CLobby::TutoTouchout(int x, int y) {
    for (const ButtonDef& button : OfferedButtons(*this)) uiCtrl->TouchOut(button.id, x, y);
}

void CLobby::TutoTouchmove(int x, int y) {
    for (const ButtonDef& button : OfferedButtons(*this)) uiCtrl->TouchMove(button.id, x, y);
}

bool CLobby::OnOnboardingControl(int id) {
    switch (id) {
        case UI_NICKNAME_CONFIRM:
            // Confirming a name or a faction sends a request and leaves the stage as it is; the
            // hero is the one choice that moves on from here.
            if (!g_InsertNickName.empty()) g_HttpCtrl->SendCheckNick(g_InsertNickName);
            return true;
        case UI_FACTION_CONFIRM:
            if (tutoForce > 0) g_HttpCtrl->SendUpdateTeam(tutoForce);
            return true;
        case UI_FACTION_CANCEL: tutoForce = -1; return true;
        case UI_FIRST_HERO_CONFIRM:
            if (tutoHero <= 0) return true;
            // PickedUnit reads tutoHero, so it must run before MakeTutoPop, which sets it back to
            // -1.
            g_Inventory->InsertUnit(PickedUnit(*this), true);
            g_HttpCtrl->SendUpdateTutorial(TUTORIAL_SCRIPT);
            MakeTutoPop(TUTO_SCRIPT);
            return true;
        case UI_FIRST_HERO_CANCEL: tutoHero = 0; return true;
        default: return false;
    }
}
