// The building shop: card 0 expands the territory, and card c sells building kind c + 1.

#include "core/Numbers.h"
#include "frames/build.h"
#include "frames/build_t.h"
#include "frames/share.h"
#include "lobby/Lobby.h"
#include "lobby/base/BuildingCards.h"
#include "lobby/base/WorldMap.h"
#include "server/Account.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/Paint.h"

namespace {
constexpr int kAreaCard = 0;
constexpr ButtonDef kCloseButton{UI_BUILD_SHOP_CLOSE, {1069, 100}, {SPR_SHARE, share::kClose}};

// Kinds from BK_SPD1 up can be bought once; the producers below it have no such limit.
bool IsSoldOut(int kind) { return kind >= BK_SPD1 && g_bBuildSet[kind - 1]; }

// Runs when the shop opens and again after an expansion, because the level may reach its maximum
// while the window is still up. It never enables anything again.
void LockFullTerritory(CUICtrl& controls) {
    if (g_AreaLevel < kMaxAreaLevel) return;
    controls.SetEnable(UI_BUILD_CARD_FIRST + kAreaCard, 0);
    controls.SetEnable(UI_AREA_EXPAND, 0);
}

// A sentence, and the word that completes it.
void DrawDescription(int kind, Point at) {
    const auto draw = [at](int sentence, int word) { DrawFrames(SPR_BUILD_T, {sentence, word}, at); };
    if (TakesWorker(kind)) {
        DrawFrame(SPR_BUILD_T, build_t::kAboutProduction, at);
        // The hot spot of these words suits the building panel, which shows them too.
        return DrawFrame(SPR_BUILD_T, build_t::kResources + kind - BK_FARM, at + Point{-24, 0});
    }
    // The tests go from the highest kinds down, so a lower bound is enough for each; the worker
    // kinds have already returned.
    if (kind >= BK_DEF2) return draw(build_t::kAboutStatue, build_t::kStatueStats + kind - BK_DEF2);
    if (kind >= BK_GOLD_RATE) return draw(build_t::kAboutRate, build_t::kRates + kind - BK_GOLD_RATE);
    // The words end with speed, whereas the buildings begin with it.
    draw(build_t::kAboutStat, build_t::kStats + (kind == BK_SPD1 ? build_t::kStatsCount - 1 : kind - BK_ATK1));
}

void DrawAreaCard(Point at, bool turned) {
    DrawFrames(SPR_BUILD, {build::kAreaCard, build::kAreaPicture}, at);
    DrawNumber(NUM_UI2, g_AreaLevel, {at.x - 388, 270});
    if (turned) {
        // The veil covers the picture and the level, while the text and the price are drawn after
        // it and stay readable.
        DrawFrame(SPR_BUILD, build::kCardVeil, at);
        DrawFrame(SPR_BUILD_T, build_t::kAboutArea, at);
    }
    if (g_AreaLevel >= kMaxAreaLevel) return DrawCardMaximum(at);
    DrawCardPrice(ExpansionPrice(g_AreaLevel), at);
}

void DrawBuildingCard(int kind, Point at, bool turned) {
    DrawFrame(SPR_BUILD, build::kCard, at);
    DrawCardBuilding(kind, at);
    if (kind >= BK_DEF2) DrawFrame(SPR_BUILD_T, build_t::kOneStatue, at);
    if (turned || IsSoldOut(kind)) DrawFrame(SPR_BUILD, build::kCardVeil, at);
    if (turned) DrawDescription(kind, at);
    // A building that is sold out shows this mark instead of a price, whether its card is turned
    // or not.
    if (IsSoldOut(kind)) return DrawFrame(SPR_BUILD_T, build_t::kBuilt, at);
    DrawCardPrice(g_BuildPrice[kind - 1], at);
}
}  // namespace

void CLobby::CreateBuildingPop() {
    windowState = LW_BUILD_SHOP;
    CreateCardList(*uiCtrl, UI_BUILD_LIST);
    for (int card = 0; card < kCards; ++card) {
        CreateCardButton(*uiCtrl, UI_BUILD_CARD_FIRST + card, card, build::kTurnButton, build_t::kDetails);
        // Card 0 takes UI_AREA_EXPAND itself and the others the ids after it.
        // OnBuildingShopControl counts from UI_BUILD_BUY_FIRST as BK_FARM, so the button of card 1
        // must have that id.
        CreateCardButton(*uiCtrl, UI_AREA_EXPAND + card, card, build::kBuyButton,
                         card == kAreaCard ? build_t::kExpand : build_t::kBuild);
    }
    uiCtrl->CreateButton(kCloseButton);
    // This has to follow the loop, since it disables buttons that were created there.
    LockFullTerritory(*uiCtrl);
}

void CLobby::DestroyBuilding() {
    windowState = LW_NONE;
    // One sweep removes the list, the card buttons and the close button, so a new control of this
    // window needs an id between these bounds.
    uiCtrl->DestroyRange(UI_BUILD_LIST, UI_BUILD_SHOP_CLOSE);
    buildInfoOpen = {};
}

void CLobby::DrawBuilding() {
    DrawCardWindow();
    DrawTitlePlate();
    DrawFrame(SPR_BUILD_T, build_t::kShopTitle);
    const int offset = uiCtrl->ScrollOffset(UI_BUILD_LIST);
    {
        // The block ends the clipping before the arrows and the close button are drawn, which
        // would otherwise be clipped to the card area too.
        const ClipScope clip(kCardClip);
        for (int card = 0; card < kCards; ++card) {
            const Point at = CardPoint(card, offset);
            if (card == kAreaCard) {
                DrawAreaCard(at, buildInfoOpen[card] != 0);
            } else {
                DrawBuildingCard(card + 1, at, buildInfoOpen[card] != 0);
            }
            DrawFrame(SPR_BUILD_T, build_t::kCardTitles + card, at);
            DrawCardButton(*uiCtrl, UI_BUILD_CARD_FIRST + card, at);
            DrawCardButton(*uiCtrl, UI_AREA_EXPAND + card, at);
        }
    }
    DrawCardArrows(offset);
    uiCtrl->Draw(UI_BUILD_SHOP_CLOSE);
}

bool CLobby::OnBuildingShopControl(int id) {
    if (id == UI_MENU_BUILD) {
        CreateBuildingPop();
    } else if (id == UI_BUILD_SHOP_CLOSE) {
        DestroyBuilding();
    } else if (id == UI_AREA_EXPAND) {
        ExpandTerritory();
    } else if (InRange(id - UI_BUILD_BUY_FIRST, 0, BK_SPD2 - BK_FARM)) {
        BuyBuilding(BK_FARM + id - UI_BUILD_BUY_FIRST);
    } else if (HasIndex(buildInfoOpen, id - UI_BUILD_CARD_FIRST)) {
        // The flag is 0 or 1, so a second press turns the card back.
        buildInfoOpen[id - UI_BUILD_CARD_FIRST] ^= 1;
    } else {
        return false;
    }
    return true;
}

void CLobby::ExpandTerritory() {
    if (g_AreaLevel >= kMaxAreaLevel || !CheckBalances(ExpansionPrice(g_AreaLevel))) return;
    // Pay before the level rises, because the price depends on it: leaving level 1 costs 100000 of
    // each resource, leaving a higher level 1000000.
    SendPayment(ExpansionPrice(g_AreaLevel));
    ++g_AreaLevel;
    g_HttpCtrl->SendUpdatePartyList(DECK_AREA_LEVEL, g_AreaLevel, 0, 0, 0, 0, 0);
    // Both the layout file and the border of the territory depend on the level, so the map is
    // rebuilt from nothing.
    worldMap->ReLoadBaseInfo();
    LockFullTerritory(*uiCtrl);
}

// The price is charged when the placement is confirmed, but during the tutorial at once.
void CLobby::BuyBuilding(int kind) {
    const Price& price = g_BuildPrice[kind - 1];
    // LockFullTerritory locks card 0 alone, so a press on a sold-out building is turned down here.
    if (IsSoldOut(kind) || !CheckBalances(price)) return;
    if (g_bUpdateAllow) {
        const auto [gold, food, lumber, stone] = price;
        // Kept as negative changes until ReportPlacement sends them with the confirmed position. A
        // price of {1000, 1000, 0, 0} becomes -1000 gold, -1000 food and two zeros.
        g_buildUseGold = -gold;
        g_buildUseFood = -food;
        g_buildUseWood = -lumber;
        g_buildUseStone = -stone;
    } else {
        PayLocally(price);
    }
    worldMap->SetBuild(kind);
    DestroyBuilding();
}
