/*
 * Creates and draws the lobby's buttons, resource balances, boost timers and day clock.
 * CreateHudButtons must register the buttons before DrawHud draws them by id. Drawing also has an
 * effect on state: the day clock winds the shared game time back at midnight and starts the timer
 * that follows it.
 */
#include "lobby/Hud.h"

#include <algorithm>

#include "core/ItemCodes.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "frames/main_icon.h"
#include "frames/main_t.h"
#include "frames/mission_t.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "lobby/Lobby.h"
#include "lobby/widgets/Counters.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Mail.h"
#include "toolkit/Paint.h"
#include "toolkit/UICtrl.h"

namespace {
constexpr ButtonDef Captioned(int id, int picture, int caption) {
    return {id, kCentre, {SPR_MAIN_ICON, picture}, {SPR_MAIN_T, caption}};
}
// The id's distance from UI_MENU_BUILD picks both the picture and the caption, so the ids and both
// runs of frames must keep the same order.
constexpr ButtonDef BaseButton(int id) {
    return Captioned(id, main_icon::kBaseButtons + id - UI_MENU_BUILD, main_t::kBaseCaptions + id - UI_MENU_BUILD);
}
constexpr ButtonDef SideButton(int id) {
    return {id, {569, 290}, {SPR_MAIN_ICON, main_icon::kSideButtons + id - UI_MENU_MAIL}};
}

// Creation and drawing both go through this table, so an entry added here takes part in both.
constexpr ButtonDef kMenu[] = {
    BaseButton(UI_MENU_BUILD),
    BaseButton(UI_MENU_HERO),
    BaseButton(UI_MENU_ITEM),
    BaseButton(UI_MENU_SUMMON),
    BaseButton(UI_MENU_SHOP),
    BaseButton(UI_MENU_RESEARCH),
    Captioned(UI_MENU_CAMPAIGN, main_icon::kCampaignButton, main_t::kCampaignCaption),
    Captioned(UI_MENU_AREA, main_icon::kAreaButton, main_t::kAreaCaption),
    Captioned(UI_MENU_PVP, main_icon::kPvpButton, main_t::kPvpCaption),
    Captioned(UI_MENU_GUILD, main_icon::kGuildButton, main_t::kGuildCaption),
    SideButton(UI_MENU_MAIL),
    SideButton(UI_MENU_CHAT),
    SideButton(UI_MENU_FRIEND),
    SideButton(UI_MENU_OPTION),
    {UI_COMMUNITY, {49, 476}, {SPR_SHARE2, share2::kCommunityButton}},
    {UI_MENU_DUNGEON, kCentre, {SPR_SHARE2, share2::kDungeonButton}, {SPR_SHARE2_T, share2_t::kDungeonCaption}},
    {UI_MENU_MISSION, kCentre, {SPR_SHARE2, share2::kMissionButton}, {SPR_MISSION_T, mission_t::kMenuCaption}},
    {UI_MENU_RAID, kCentre, {SPR_SHARE2, share2::kRaidButton}, {SPR_SHARE2_T, share2_t::kRaidCaption}},
    {UI_MENU_HERO_DUNGEON,
     kCentre,
     {SPR_SHARE2, share2::kHeroDungeonButton},
     {SPR_SHARE2_T, share2_t::kHeroDungeonCaption}},
};
// The shop and ad buttons stay out of kMenu because they follow other conditions: the shop is
// drawn even without the menu, the ad only with it and when g_AdWaitTime is 0.
constexpr ButtonDef kShopButton{UI_HUD_SHOP, {599, 320}, {SPR_MAIN_ICON, main_icon::kShopButton}};
constexpr ButtonDef kAdButton{UI_AD, {1079, 220}, {SPR_SHARE2, share2::kAdButton}};

struct BalanceField {
    ResourceKind resource;
    Point right;
};
constexpr BalanceField kBalances[] = {
    {RES_FOOD, {439, 24}},   {RES_STONE, {731, 24}}, {RES_GOLD, {1013, 24}},
    {RES_LUMBER, {439, 60}}, {RES_GEM, {731, 60}},   {RES_DIAMOND, {1013, 60}},
};

void DrawBoosts() {
    for (int boost = 0; boost < kBoosts; ++boost) {
        if (g_FastITem[boost] == 0) continue;
        // The item codes of the boosts must follow ITEM_GOLD_BOOST in the order of g_FastITem. The
        // delay swings between 0 and 40, so the value passed after the division runs from 0 to 10
        // and back.
        g_Grp->DrawImage2(ItemImage(ITEM_GOLD_BOOST + boost), 1039, 80, kOpaque, CF_BRIGHTEN,
                          g_Util->GetDelay(40, 1, true) / 4, FLIP_NONE, ANCHOR_TOP_LEFT);
        // g_ItemRemainTime is subtracted, so it acts as time already used. The clamp keeps the
        // result between 0 and kBoostSeconds.
        const int left = kBoostSeconds - std::clamp(g_ItemRemainTime, 0, kBoostSeconds);
        DrawLabel(Format("%d:%d", left / 60, left % 60), 20, {1084, 180});
    }
}

// The time left until the server's midnight. When it passes, the timers ask for the new day's state.
void DrawDayClock() {
    if (!bGetTime) return;  // only a login tells the time, and a player who has just registered has had none
    int parts[3] = {};
    // MakeTimeFormat3 has to stay the left operand: it fills `parts` and rolls the clock over, and
    // must run even while g_CheckTimer is busy. The second test keeps a running countdown from
    // being restarted.
    if (g_Util->MakeTimeFormat3(g_gameTime, &parts[0], &parts[1], &parts[2]) != 0 && g_CheckTimer == 0) {
        g_CheckTimer = kPollsAfterMidnight;
    }
    DrawFrame(SPR_SHARE2, share2::kDayClock, {569, 106});
    for (int i = 0; i < 3; ++i) {
        g_Grp->SetFillZeroNumber(2);
        DrawNumber(NUM_UI0, parts[i], {551 + 39 * i, 106});
    }
}
}  // namespace

void CreateHudButtons(CUICtrl& controls) {
    controls.CreateButtons(kMenu);
    controls.CreateButton(kShopButton);
    controls.CreateButton(kAdButton);
}

void DrawHud(CUICtrl& controls, bool withMenu) {
    DrawBoosts();
    if (withMenu) {
        if (g_AdWaitTime == 0) controls.Draw(UI_AD);
        controls.DrawButtons(kMenu);
    }
    // Plates and icons are drawn before the balances, which would otherwise end up beneath them.
    for (int i = 0; i < main_icon::kBalancePlatesCount; ++i) {
        DrawFrames(SPR_MAIN_ICON, {main_icon::kBalancePlates + i, main_icon::kBalanceIcons + i});
    }
    if (withMenu && g_NewMail) DrawNewBadge(64, 171);
    for (const auto& [resource, right] : kBalances) DrawNumber(NUM_UI0, BalanceOf(resource), right, ALIGN_RIGHT);
    DrawDayClock();
    controls.Draw(UI_HUD_SHOP);
    DrawLeaderPortrait();
}

void DrawNewBadge(int x, int y) {
    // The delay swings between 0 and 20, so the scale swings between 1 and 1.08.
    const float scale = 1 + 0.004F * g_Util->GetDelay(20, 1, true);
    g_Grp->SpriteBlt3(SPR_SHARE2, share2::kNewBadge, x, y, scale, scale);
}
