/*
 * Runs the territory war window, whose `mode` says whether the map, an area's popup, the ranking
 * or the battle intro is up. Touching an area opens its popup, and Attack asks the server for an
 * opponent. The answer, SM_AREA_RIVAL, starts the intro, and OnBattleReturn later opens the same
 * area again through g_BattleIdx. The popup and the ranking create their controls on opening and
 * remove them on closing. The party view lies over all this and takes the touches while it is
 * open.
 */
#include "social/PowerGameWindow.h"

#include <algorithm>

#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "frames/control.h"
#include "frames/control_t.h"
#include "frames/guild.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/TutorialState.h"
#include "lobby/widgets/RankList.h"
#include "platform/Platform.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "server/Pvp.h"
#include "toolkit/Notices.h"

namespace {

constexpr ButtonDef kMapButtons[] = {
    {UI_AREA_REFRESH, {569, 256}, {SPR_CONTROL, control::kRefreshButton}},
    {UI_AREA_RANKING, kCentre, {SPR_CONTROL, control::kRankingButton}, {SPR_CONTROL_T, control_t::kRankingCaption}},
    {UI_AREA_CLOSE, {1099, 36}, {SPR_SHARE, share::kClose}},
    {UI_AREA_ARRANGE, kCentre, {SPR_SHARE2_T, share2_t::kAreaPartyButton}},
    {UI_AREA_BUY_KEY, {379, 372}, {SPR_SHARE, share::kBuyKey}},
};
constexpr ButtonDef kPopupButtons[] = {
    {UI_AREA_ATTACK, {569, 344}, {SPR_CONTROL, control::kAttackButton}, {SPR_CONTROL_T, control_t::kAttackCaption}},
    {UI_AREA_POPUP_CLOSE, {859, 144}, {SPR_SHARE, share::kClose}},
};
// The id, picture and caption are all offset by the same tab number, so the ids and frames of the
// tabs must stay consecutive and in the same order.
constexpr ButtonDef Tab(int tab) {
    return {UI_AREA_TAB + tab,
            kCentre,
            {SPR_CONTROL, control::kTabs + tab},
            {SPR_CONTROL_T, control_t::kTabCaptions + tab}};
}
constexpr ButtonDef kRankingButtons[] = {
    {UI_AREA_RANKING_CLOSE, {789, 100}, {SPR_SHARE, share::kClose}}, Tab(0), Tab(1), Tab(2)};
constexpr ButtonDef kArrangeButtons[] = {
    {UI_AREA_ARRANGE_DONE, {829, 310}, {SPR_GUILD, guild::kDoneButton}, {SPR_CONTROL_T, control_t::kDoneCaption}}};

constexpr int kAreaReach = 30;  // how far from its middle an area takes a touch
constexpr int kRankingScroll = 612;

}  // namespace

// The party view works in this window's own control set and keeps only a view of kArrangeButtons,
// which is static and so outlives it.
CPowerGameWindow::CPowerGameWindow() : arrangement(ui, UI_PVP_PARTY_STRIP, kArrangeButtons) {}

void CPowerGameWindow::Load() {
    // A battle leaves the mode at AREA_INTRO, in which TouchIn ignores every touch; the map has to
    // be set again here.
    mode = AREA_MAP;
    g_Grp->LoadSprite(SPR_GUILD, "guild/guild");
    g_Grp->LoadSprite(SPR_GUILD_T, "guild/guild_t_k");
    g_Grp->LoadSprite(SPR_CONTROL, "control/control");
    g_Grp->LoadSprite(SPR_CONTROL_MAP, "control/map");
    g_Grp->LoadSprite(SPR_VERSUS, "control/versus");
    g_Grp->LoadSprite(SPR_CONTROL_T, "control/control_t_k");
    g_Grp->LoadSprite(SPR_CLOUD, "control/cloud");
    arrangement.Destroy();
    intro.Init();
    for (size_t i = 0; i < clouds.size(); ++i) {  // half of them wait a screen further right
        // The second value is the cloud's opacity, in steps of ten from 50 to 140: a random 7
        // gives 7 * 10 + 50 = 120.
        clouds[i] = {kCentre.x + (i < clouds.size() / 2 ? 0 : kScreenWidth), platform::Random() % 10 * 10 + 50};
    }
}

void CPowerGameWindow::Create(int /*mode*/) { ui.CreateButtons(kMapButtons); }

// The intro's banners stay: other windows use them too.
void CPowerGameWindow::Destroy() {
    // Both are called whatever the mode is, so the window can close with either panel open. Each
    // also puts the mode back to the map.
    DestroyPop();
    DestroyRank();
    ui.DestroyButtons(kMapButtons);
    for (const int sheet : {SPR_GUILD, SPR_GUILD_T, SPR_CONTROL, SPR_CONTROL_MAP, SPR_CONTROL_T, SPR_CLOUD}) {
        g_Grp->UnloadSprite(sheet);
    }
}

void CPowerGameWindow::Process() {
    ui.Process();
    if (mode == AREA_INTRO) intro.Process();
}

void CPowerGameWindow::OpenArea(int area) {
    selectedArea = area;
    // selectedArea counts from 0 and picks the name's frame, while g_BattleIdx counts from 1 and
    // goes to the server. The first area is 0 in one and 1 in the other.
    g_BattleIdx = area + 1;
    g_HttpCtrl->SendPowerGameAreaInfo(g_BattleIdx);
    ui.CreateButtons(kPopupButtons);
    mode = AREA_POPUP;
}

void CPowerGameWindow::DestroyPop() {
    ui.DestroyButtons(kPopupButtons);
    mode = AREA_MAP;
}

void CPowerGameWindow::Attack() {
    // Without a key nothing is sent, and the popup keeps its buttons.
    if (g_AreaKey < 1) return ShowNotice({SPR_SHARE2_T, share2_t::kNoKey}, ITEM_AREA_KEY);
    g_HttpCtrl->SendPowerGameMatch(g_BattleIdx);
    g_HttpCtrl->SetAchieve(ACH_TERRITORY, 1);
    std::fill_n(g_PvPRival.begin(), 3, _RIVALDATA{});
    // The mode stays at AREA_POPUP until the opponent arrives. With the button gone the attack
    // cannot be sent twice, and the map does not open another area in the meantime.
    ui.DestroyButtons(kPopupButtons);
}

void CPowerGameWindow::StartBattle() {
    // OnBattleReturn recognises its own battle by this state.
    g_BattleState = BS_AREA;
    mode = AREA_INTRO;
    const _RIVALDATA& rival = g_PvPRival[0];
    intro.StartAgainst(rival.hero, rival.nick, rival.buildingLevel);
}

void CPowerGameWindow::ShowRank() {
    mode = AREA_RANKING;
    ui.CreateButtons(kRankingButtons);
    ui.CreateScroll(UI_SHORT_RANKING, kShortRankingView, AXIS_Y, kRankingScroll);
    // This has to come last, since SetTab changes the pictures of the tabs and the position of the
    // list that were created just above.
    SetTab(0);
}

void CPowerGameWindow::SetTab(int tab) {
    rankTab = tab;
    ui.SetSlingPos(UI_SHORT_RANKING, AXIS_Y, 0);
    for (int each = 0; each < kFactions; ++each) {
        // Every tab is set again, so the one chosen before returns to its plain picture without
        // having to be remembered.
        ui.SetImage(UI_AREA_TAB + each, SPR_CONTROL, (each == tab ? control::kChosenTabs : control::kTabs) + each);
    }
    // The old rows go before the request, so that one faction's players are not listed under
    // another's tab while the answer is on its way. Tab 0 asks for faction 1.
    g_PowerGameRank = {};
    g_PowerGameRankCnt = 0;
    g_HttpCtrl->SendPowerGameRank(tab + 1);
}

void CPowerGameWindow::DestroyRank() {
    mode = AREA_MAP;
    ui.DestroyButtons(kRankingButtons);
    ui.Destroy(UI_SHORT_RANKING);
}

bool CPowerGameWindow::OnControl(CLobby& lobby, int id) {
    switch (id) {
        case UI_MENU_AREA:
            // The last visit's winners and scores are cleared before new ones are asked for. The
            // refresh button does not do this, so there the old figures stay up until the answer
            // comes.
            g_PowerGameWinner = {};
            g_PowerGameScore = {};
            UploadPvpPartyOnce();
            g_HttpCtrl->SendGetPowerGameInfo();
            lobby.OpenWindow(LW_AREA);
            return true;
        case UI_AREA_CLOSE:
            lobby.deleteCode = CLOSE_AREA;
            CWorldMap::GetResouceGenInfo();  // the areas that a faction holds add to its players' gold
            return true;
        case UI_AREA_REFRESH: g_HttpCtrl->SendGetPowerGameInfo(); return true;
        case UI_AREA_ATTACK: Attack(); return true;
        case UI_AREA_POPUP_CLOSE: DestroyPop(); return true;
        case UI_AREA_RANKING: ShowRank(); return true;
        case UI_AREA_RANKING_CLOSE: DestroyRank(); return true;
        // The view edits g_PvpPartyList itself; the server hears of the changes only through the
        // done button below.
        case UI_AREA_ARRANGE: arrangement.SetArrange(g_PvpPartyList); return true;
        case UI_AREA_ARRANGE_DONE:
            // A refused empty party keeps the view open, and nothing is sent.
            if (arrangement.ExitArrange()) g_HttpCtrl->SendUpdatePvpParty();
            return true;
        case UI_AREA_BUY_KEY:
            ShowPopup(PK_BUY_AREA_KEY, {SPR_SHARE2_T, share2_t::kBuyKey}, PT_YESNO, ITEM_AREA_KEY);
            return true;
    }
    // The tab ids are computed from a base, so they are matched as a range after the switch.
    if (!InRange(id - UI_AREA_TAB, 0, kFactions - 1)) return false;
    SetTab(id - UI_AREA_TAB);
    return true;
}

bool CPowerGameWindow::OnMessage(CLobby& /*lobby*/, int type, int /*a*/, int /*b*/) {
    if (type != SM_AREA_RIVAL) return false;
    StartBattle();
    return true;
}

// Back to the area just fought over.
bool CPowerGameWindow::OnBattleReturn(CLobby& lobby) {
    if (g_BattleState != BS_AREA) return false;
    // Going back to BS_CAMPAIGN uses up the mark, so a second call does not open the window again.
    g_BattleState = BS_CAMPAIGN;
    g_HttpCtrl->SendGetPowerGameInfo();
    lobby.OpenWindow(LW_AREA);
    // g_BattleIdx is a global and is checked before it is turned back into an area: 4 reopens area
    // 3.
    if (InRange(g_BattleIdx, 1, kAreas)) OpenArea(g_BattleIdx - 1);
    return true;
}

void CPowerGameWindow::TouchIn(int x, int y) {
    if (mode == AREA_INTRO) return;  // the key is spent: nothing leads away from the battle now
    // The open party view takes the touch alone, so the buttons and areas beneath it do not react.
    if (arrangement.arranging) return arrangement.TouchIn(x, y);
    if (mode == AREA_POPUP) ui.TouchInButtons(kPopupButtons, x, y);
    if (mode == AREA_RANKING) {
        ui.TouchInButtons(kRankingButtons, x, y);
        ui.TouchIn(UI_SHORT_RANKING, x, y);
    }
    // A map button wins over an area under the same point. Areas answer only on the bare map, and
    // not while a script waits for a particular control.
    if (ui.TouchInButtons(kMapButtons, x, y) != 0 || mode != AREA_MAP || ScriptAwaitsControl()) return;

    const auto area = std::ranges::find_if(AreaPt, [&](Point middle) {
        // The target is a square and not a circle: a middle of (200, 100) gives one 60 wide and
        // high that starts at (170, 70). Where two overlap, the earlier entry in AreaPt is taken.
        return Rect{middle.x - kAreaReach, middle.y - kAreaReach, 2 * kAreaReach, 2 * kAreaReach}.Contains(x, y);
    });
    if (area != AreaPt.end()) OpenArea(static_cast<int>(area - AreaPt.begin()));
}

void CPowerGameWindow::TouchOut(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchOut(x, y);
    ui.TouchOut(x, y);
}

void CPowerGameWindow::TouchMove(int x, int y) {
    if (arrangement.arranging) return arrangement.TouchMove(x, y);
    ui.TouchMove(x, y);
}
