/*
 * Draws the territory war window in layers: the map, then the panel of the current mode, then the
 * portrait, flag and close button that all modes share. The party view comes last and so covers
 * the rest, but draws nothing unless it is open. The scores, winners and rankings are read from
 * globals filled elsewhere. The clouds are the one thing moved here, by a pixel for each frame
 * drawn.
 */
#include "core/Numbers.h"
#include "frames/cloud.h"
#include "frames/control.h"
#include "frames/control_t.h"
#include "frames/guild.h"
#include "frames/map.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share2_t.h"
#include "lobby/widgets/Counters.h"
#include "lobby/widgets/RankList.h"
#include "lobby/widgets/Storage.h"
#include "server/Battles.h"
#include "social/PowerGameWindow.h"

namespace {

constexpr int kMostKeys = 30;
// A cloud leaves on the left and comes back on the right. Counting both ends, that makes 2377
// frames for a full round.
constexpr int kCloudGone = -569;
constexpr int kCloudReturn = 1807;

void DrawFlag(int faction, Point at) {
    // Factions count from 1 while the flag frames count from 0. Any other value, such as the 0 of
    // an area without a winner, draws no flag.
    if (InRange(faction, 1, kFactions)) DrawFrame(SPR_CONTROL, control::kFlags + faction - 1, at);
}

void DrawRim() {
    // One picture makes the whole rim: it is drawn plain and mirrored at the centre, then both
    // again upside down at y 748.
    for (const int mirror : {FLIP_NONE, FLIP_H}) {
        g_Grp->SpriteBlt(SPR_CONTROL, control::kRim, kCentre.x, kCentre.y, mirror);
        g_Grp->SpriteBlt(SPR_CONTROL, control::kRim, kCentre.x, 748, mirror | FLIP_V);
    }
}

void DrawArea(int area) {
    DrawFlag(g_PowerGameWinner[area], AreaPt[area]);
    for (int faction = 0; faction < kFactions; ++faction) {
        // Taking 1 from the faction centres the column on the area: the dots lie 18 above, level
        // with and 18 below its middle.
        const Point dot = AreaPt[area] + Point{34, 18 * (faction - 1)};
        DrawFrame(SPR_SHARE2, share2::kAreaPoints + faction, dot);
        DrawNumber(NUM_UI0, g_PowerCurPoint[area][faction], dot + Point{8, 0}, ALIGN_LEFT);
    }
}

void DrawTotals() {
    DrawFrame(SPR_CONTROL, control::kTotals);
    DrawFrame(SPR_SHARE2_T, share2_t::kAreasHeld);
    DrawFrame(SPR_SHARE2, share2::kGoldBonus, {100, 520});
    DrawFrame(SPR_SHARE2_T, share2_t::kGoldBonusTitle, {569, 316});
    for (int place = 0; place < kFactions; ++place) {
        // The loop counts from 0 but FigureOf is given the faction from 1. The same figure feeds
        // the count at the top and the gold bonus at the side, so the two cannot disagree.
        const int64_t held = FigureOf(g_PowerGameScore, place + 1);
        DrawNumber(NUM_UI3, held, {459 + 120 * place, 30});
        DrawNumber(NUM_UI0, held * kGoldPerArea, {110, 486 + 51 * place}, ALIGN_RIGHT);
    }
}

void DrawChampion(int row) {
    constexpr int kTextSize = 14;
    const _CITYRANKDATA& player = g_PowerCityRank[row];
    const int y = 300 + 54 * row;
    g_Grp->SpriteBlt3(SPR_GUILD, guild::kMedals + row, 814, 424 - 38 * row, 0.7F, 0.7F);
    // A player whose forces value is 0 has no faction emblem; without the test the frame before
    // the first emblem would be used.
    if (player.forces > 0) DrawFrame(SPR_SHARE2, share2::kFactions + player.forces - 1, {669, y});
    DrawFittedLabel(player.nick, kTextSize, 96, {690, y + 10}, ALIGN_LEFT);
    DrawLabel(Format("%dPT", player.win), kTextSize, {829, y + 10}, ALIGN_RIGHT);
}

}  // namespace

void CPowerGameWindow::Draw() {
    DrawMap();
    if (mode == AREA_POPUP) DrawPopup();
    if (mode == AREA_INTRO) intro.Draw();
    if (mode == AREA_RANKING) DrawRanking();
    DrawLeaderPortrait();
    DrawFlag(g_UserForces, {74, 75});
    ui.Draw(UI_AREA_CLOSE);
    arrangement.Draw();
}

void CPowerGameWindow::DrawMap() {
    DrawFrame(SPR_CONTROL_MAP, map::kContinent);
    for (int i = 0; i < std::ssize(clouds); ++i) {
        // A reference, because the step to the left has to stay in the window for the next frame.
        Cloud& drifting = clouds[i];
        if (--drifting.x < kCloudGone) drifting.x = kCloudReturn;
        // With more clouds than pictures, the pictures repeat in turn.
        g_Grp->SpriteBlt2(SPR_CLOUD, cloud::kClouds + i % cloud::kCloudsCount, drifting.x, kCentre.y, drifting.alpha);
    }
    DrawRim();
    // The areas follow the clouds and the rim, so that flags and points are not covered by either.
    for (int area = 0; area < kAreas; ++area) DrawArea(area);
    DrawTotals();
    DrawFrames(SPR_SHARE2, {share2::kKeyPlate, share2::kTerritoryKey});
    DrawFraction(g_AreaKey, kMostKeys, {189, 76});
    ui.Draw({UI_AREA_REFRESH, UI_AREA_RANKING, UI_AREA_ARRANGE, UI_AREA_BUY_KEY});
}

void CPowerGameWindow::DrawPopup() {
    constexpr Point kRates{569, 330};
    constexpr Point kChampions{601, 330};
    DimScreen();
    DrawTitledBoard(630, 112, 550);
    DrawFrame(SPR_CONTROL_T, control_t::kAreaNames + selectedArea, {589, 320});
    for (const int x : {419, 719}) DrawPanel(share::kDarkPanel, {x, 340}, {280, 230});

    DrawFrame(SPR_CONTROL, control::kRates, kRates);
    // The plate and its captions share kRates and move together. The figures below are placed by
    // absolute coordinates and have to be moved by hand, as do the rows in DrawChampion.
    DrawFrames(
        SPR_CONTROL_T,
        {control_t::kRatesHeading, control_t::kFirstFaction, control_t::kSecondFaction, control_t::kThirdFaction},
        kRates);
    for (int place = 0; place < kFactions; ++place) {
        DrawNumber(NUM_UI1, FigureOf(g_PowerGameRate, place + 1), {499, 291 + 49 * place}, ALIGN_RIGHT);
    }

    DrawFrame(SPR_CONTROL, control::kChampions, kChampions);
    DrawFrame(SPR_CONTROL_T, control_t::kChampionsHeading, kChampions);
    for (int row = 0; row < g_PowerCityCnt; ++row) DrawChampion(row);
    ui.Draw({UI_AREA_ATTACK, UI_AREA_POPUP_CLOSE});
}

void CPowerGameWindow::DrawRanking() {
    DrawShortRankingBoard(68);
    const int scroll = ui.ScrollOffset(UI_SHORT_RANKING);
    // SetTab sets the count to 0 when it asks for another list, so the board shows no rows until
    // new ones have come in.
    ForEachListRow(kShortRankingView, kShortRowPitch, scroll, g_PowerGameRankCnt, [](int row, int y) {
        const _POWERRANKDATA& player = g_PowerGameRank[row];
        DrawShortRow(row, y, player.hero, player.nick, Format(g_English != 0 ? "WIN:%d" : "승리:%d", player.win));
    });
    for (int tab = 0; tab < kFactions; ++tab) ui.Draw(UI_AREA_TAB + tab);
    DrawFrame(SPR_CONTROL, control::kFirstEmblem);
    DrawFrame(SPR_CONTROL, control::kSecondEmblem, {453, 320});
    DrawFrame(SPR_CONTROL, control::kThirdEmblem, {685, 320});
    DrawFrame(SPR_CONTROL_T, control_t::kRankingTitle, {569, 310});
    ui.Draw(UI_AREA_RANKING_CLOSE);
}
