// The campaign window's world map: three difficulties of eight worlds.

#include "core/Util.h"
#include "frames/explore_t.h"
#include "frames/share.h"
#include "frames/stage.h"
#include "lobby/campaign/BattleWindow.h"
#include "server/Battles.h"
#include "toolkit/Paint.h"

namespace {

constexpr Rect kMapArea{67, 112, 1004, 502};
constexpr int kWorldPitch = 252;
// Eight worlds take 8 * 252 = 2016 and four of them fill the view, which leaves 1008 to scroll.
constexpr int kMapRange = 1008;

constexpr Rect kDifficultyTabs[] = {Rect::Between(351, 477, 0, 86), Rect::Between(506, 632, 0, 86),
                                    Rect::Between(661, 787, 0, 86)};
constexpr Point kRaisedTab{569, 273};

constexpr ButtonDef kCloseButton{UI_CAMPAIGN_MAP_CLOSE, {1029, 70}, {SPR_SHARE, share::kClose}};

}  // namespace

// The map works on copies, mapDifficulty and mapWorld. The globals keep the former choice until
// ExitMap() takes over the new one.
void CBattleWindow::SetMap() {
    mode = CV_MAP;
    ui.CreateScroll(UI_CAMPAIGN_WORLDS, kMapArea, AXIS_X, kMapRange);
    ui.CreateButton(kCloseButton);
    mapDifficulty = g_Difficult;
    mapWorld = g_WorldIdx;
}

void CBattleWindow::ExitMap() {
    ui.Destroy({UI_CAMPAIGN_WORLDS, UI_CAMPAIGN_MAP_CLOSE});
    mode = CV_MAIN;
    // At -1 the difficulty picked on the map has no open world, so that difficulty is dropped too
    // and the former choice stands.
    if (mapWorld == -1) return;
    g_Difficult = mapDifficulty;
    g_WorldIdx = mapWorld;
    // Must follow the two assignments, since it searches the world and difficulty they set.
    SelectNewestStage();
}

void CBattleWindow::TouchMap(int x, int y) {
    ui.TouchIn({UI_CAMPAIGN_WORLDS, UI_CAMPAIGN_MAP_CLOSE}, x, y);
    // Kept for TouchOut(), which calls TapWorld() when the release is a tap. The tabs below act on
    // the press itself.
    if (kMapArea.ContainsStrictly(x, y)) touchX = x;

    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        if (!kDifficultyTabs[difficulty].Contains(x, y)) continue;
        mapDifficulty = difficulty;
        // Clears a world carried over from another difficulty. The loop then settles on the
        // highest open world, as later ones overwrite earlier ones; difficulty 0 keeps the former
        // world if it finds none.
        if (difficulty > 0) mapWorld = -1;
        for (int world = 1; world <= kWorlds; ++world) {
            if (IsStageOpen(difficulty, world, 1)) mapWorld = world;
        }
    }
}

void CBattleWindow::TapWorld(int x, int y) {
    if (!kMapArea.ContainsStrictly(x, y)) return;
    // Undoes the scroll and counts worlds from 1: x 400 at scroll -252 gives (400 + 252 - 67) /
    // 252 + 1 = 3.
    const int world = (x - ui.ScrollOffset(UI_CAMPAIGN_WORLDS) - kMapArea.x) / kWorldPitch + 1;
    if (IsStageOpen(mapDifficulty, world, 1)) mapWorld = world;
}

void CBattleWindow::DrawMap() {
    DrawPanel(share::kWoodPanel, kCentre, {kScreenWidth + 16, kScreenHeight + 16});
    DrawPanel(share::kDarkPanel, {569, 363}, {1024, 518});
    DrawFrame(SPR_EXPLORE_T, explore_t::kMapTitle);
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const Point at = difficulty == mapDifficulty ? kCentre : kRaisedTab;
        DrawFrame(SPR_STAGE, stage::kDifficulty + difficulty, at);
        DrawFrame(SPR_EXPLORE_T, explore_t::kDifficulty + difficulty, at);
    }

    const int scroll = ui.ScrollOffset(UI_CAMPAIGN_WORLDS);
    {
        // The clip ends with this block, so the arrows and the close button are drawn outside it.
        const ClipScope clip(kMapArea);
        for (int world = 1; world <= kWorlds; ++world) DrawWorld(world, scroll + kWorldPitch * (world - 1));
    }
    const int bob = g_Util->GetDelay(5, 3, true);
    // The offset is 0 at the first world and -kMapRange at the far end, so an arrow shows while
    // there is more on its side.
    if (scroll < 0) DrawFrame(SPR_STAGE, stage::kArrowLeft, kCentre + Point{-bob, 0});
    if (scroll > -kMapRange) DrawFrame(SPR_STAGE, stage::kArrowRight, kCentre + Point{bob, 0});
    ui.Draw(UI_CAMPAIGN_MAP_CLOSE);
}

void CBattleWindow::DrawWorld(int world, int offset) const {
    const Point at = kCentre + Point{offset, 0};
    DrawFrame(SPR_STAGE, stage::kWorld + world - 1, at);
    FillArea({79 + offset, 430, 222, 100}, kBlack, 150);
    DrawFrames(SPR_EXPLORE_T, {explore_t::kWorldNumber + world - 1, explore_t::kWorldName + world - 1}, at);
    if (!IsStageOpen(mapDifficulty, world, 1)) {
        DrawFrame(SPR_STAGE, stage::kClosedWorld, at);
        DrawFrame(SPR_EXPLORE_T, explore_t::kWorldClosed, at);
    }
    if (world != mapWorld) return;
    g_Grp->SpriteBlt2(SPR_STAGE, stage::kChosenWorld, at.x, at.y, kOpaque, CF_BRIGHTEN,
                      3 * g_Util->GetDelay(25, 1, true));
}
