// The hero window's buttons and confirmations, and the sale of heroes.

#include <vector>

#include "battle/UnitCtrl.h"
#include "frames/unitinfo_t.h"
#include "lobby/Lobby.h"
#include "lobby/hero/HeroRules.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroOrder.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

// Answers whether the id belonged to this window. Sort buttons are tried first, then those that
// need no hero, and at last those that act on the shown one.
bool CHeroWindow::OnControl(CLobby& lobby, int id) {
    // A sort button's id is UI_HERO_SORT plus its sort, so subtracting the base gives the sort
    // back; only values listed in kSorts are taken.
    if (std::ranges::find(kSorts, id - UI_HERO_SORT) != kSorts.end()) {
        SortCtrl(id - UI_HERO_SORT);
        return true;
    }
    switch (id) {
        case UI_MENU_HERO: lobby.OpenWindow(LW_HERO); break;
        case UI_HERO_CLOSE: lobby.deleteCode = CLOSE_HERO; break;
        case UI_HERO_BACK: DestroySelect(); break;
        case UI_HERO_SLOTS: ShowPopup(PK_HERO_SLOTS, {SPR_UNITINFO_T, unitinfo_t::kConfirmSlots}, PT_YESNO); break;
        case UI_HERO_MULTI_SALE: SetMultiSale(true); break;
        case UI_HERO_MULTI_CANCEL: SetMultiSale(false); break;
        case UI_HERO_MULTI_SELL: PriceMarkedHeroes(); break;
        // The check here is what lets ToggleLock, OfferGradeUp and others below use ShownHero()
        // without testing it again.
        default: return ShownHero() != nullptr && OnHeroControl(id);
    }
    return true;
}

// The buttons that act on the shown hero.
bool CHeroWindow::OnHeroControl(int id) {
    switch (id) {
        case UI_HERO_LOCK: ToggleLock(); break;
        case UI_HERO_SELL: ConfirmSale(PK_SELL_HERO, HeroSalePrice(TotalGrade(selected))); break;
        case UI_HERO_MAIN: ShowPopup(PK_MAIN_HERO, {SPR_UNITINFO_T, unitinfo_t::kConfirmMain}, PT_YESNO); break;
        case UI_HERO_STATS: statsOpen = true; break;

        case UI_HERO_GRADE: OfferGradeUp(); break;
        case UI_HERO_LEVEL: ToggleLv(); break;
        case UI_HERO_LEVEL_1: LevelUP(1); break;
        case UI_HERO_LEVEL_10: LevelUP(10); break;
        // kAllLevels is no count to buy: LevelUP works out how many levels the funds and the cap
        // allow.
        case UI_HERO_LEVEL_MAX: LevelUP(kAllLevels); break;

        case UI_HERO_UNEQUIP_ALL: EquipResetAll(); break;
        // MakeItemList numbers sockets from 1, equipSlot from 0, so socket 0 asks for kind 1.
        case UI_HERO_SLOT_CHANGE: MakeItemList(equipSlot + 1); break;
        case UI_HERO_SLOT_RELEASE: ReleaseItem(); break;
        case UI_HERO_SLOT_CLOSE: equipSlot = -1; break;
        case UI_HERO_PICK_CLOSE: pickOpen = false; break;
        case UI_HERO_PICK_EQUIP: EquipPickedItem(); break;
        case UI_HERO_PICK_BACK: pickedItem = -1; break;

        case UI_HERO_FUSION: SetFusion(); break;
        case UI_HERO_FUSION_CLOSE: ExitFusion(); break;
        case UI_HERO_FUSION_GO: ExecuteFusion(); break;
        case UI_HERO_COMBINE: SetCombine(); break;
        case UI_HERO_COMBINE_CLOSE: ExitCombine(); break;
        case UI_HERO_COMBINE_GO: ExecuteCombine(); break;
        default: return false;
    }
    return true;
}

// Runs what the player has confirmed. The kinds are those given to ShowPopup and ConfirmSale when
// the question was put.
bool CHeroWindow::OnPopupAnswer(CLobby& /*lobby*/, int kind, int /*value*/) {
    // A question may outlast the hero it was about. The answer is then dropped and only the popup
    // closed, so the four methods called through here can rely on a shown hero.
    const auto onShownHero = [this](void (CHeroWindow::*answer)()) {
        ShownHero() != nullptr ? (this->*answer)() : g_PopupCtrl->Destroy();
    };
    switch (kind) {
        case PK_HERO_SLOTS: BuySlots(g_Inventory->heroCapacity); break;
        case PK_SELL_HEROES: SellMarkedHeroes(); break;
        case PK_SELL_HERO: onShownHero(&CHeroWindow::SellShownHero); break;
        case PK_MAIN_HERO: onShownHero(&CHeroWindow::MakeMainHero); break;
        case PK_GRADE_UP: onShownHero(&CHeroWindow::GradeUp); break;
        case PK_AWAKEN: onShownHero(&CHeroWindow::Awaken); break;
        default: return false;
    }
    return true;
}

void CHeroWindow::ToggleLock() {
    _INVENHERO& hero = *ShownHero();
    hero.saleLock = hero.saleLock == 0 ? 1 : 0;
    g_HttpCtrl->SendInsertHero(selected);
    RefreshHeroButtons();
}

void CHeroWindow::MakeMainHero() {
    g_Inventory->leaderHero = selected;
    // UpdateMainHero takes no argument, so the new leader has to be in the inventory before it is
    // called.
    g_bSelectMainHero = 1;
    g_HttpCtrl->UpdateMainHero();
    g_PopupCtrl->Destroy();
}

void CHeroWindow::SellShownHero() {
    const bool isMain = selected == g_Inventory->leaderHero;
    if (isMain || ShownHero()->saleLock == 0) {
        g_PopupCtrl->Destroy();
        return ShowNotice({SPR_UNITINFO_T, isMain ? unitinfo_t::kMainNotForSale : unitinfo_t::kLocked});
    }
    // The server knows heroes by seq, which must be read before DeleteUnit: afterwards the same
    // index may mean another hero or none.
    g_HttpCtrl->SendDeleteHero(g_Inventory->HeroSeq(selected));
    g_Inventory->DeleteUnit(selected);
    SettleSale();
    // With no hero left there is nothing to show, and the clamp below would give place -1.
    if (ListSize() == 0) return DestroySelect();

    // Deleting shifts the inventory's indices, so the sorted list has to be rebuilt before a hero
    // is picked from it.
    SortCtrl(sortType);
    // The place stays, so the hero that moved up into it is shown next. Selling the last of five,
    // at place 4, gives place 3.
    selectedPos = std::min(selectedPos, ListSize() - 1);
    selected = sorted[selectedPos];
    equipSlot = -1;
    RefreshShown(kStepForward);
}

// Marks are wiped on entering as well as on leaving, so a sale never starts with marks from an
// earlier one.
void CHeroWindow::SetMultiSale(bool on) {
    multiSale = on;
    saleMarks.fill(false);
    kMultiSale.Switch(ui, on);
}

// Adds up the sale prices by total grade and asks for consent; SellMarkedHeroes does the selling
// once the popup is answered.
void CHeroWindow::PriceMarkedHeroes() const {
    int price = 0;
    for (int hero = 0; hero < kMaxHeroes; ++hero) {
        if (saleMarks[hero]) price += HeroSalePrice(TotalGrade(hero));
    }
    // Nothing marked, or only heroes worth 0, gives no question at all.
    if (price > 0) ConfirmSale(PK_SELL_HEROES, price);
}

// Marking a hero is consent enough: the sale lock is not asked.
void CHeroWindow::SellMarkedHeroes() {
    std::vector<int> seqs;
    // In the codex, sorted holds catalogue rows and not hero indices, so the span is made empty
    // and nothing can be sold.
    for (const int hero : std::span(sorted).first(codex ? 0 : ListSize())) {
        if (saleMarks[hero]) seqs.push_back(g_Inventory->HeroSeq(hero));
    }
    if (seqs.empty()) return g_PopupCtrl->Destroy();

    g_HttpCtrl->SendDeleteUnitList(seqs.data(), static_cast<int>(seqs.size()));
    // Each deletion may move the heroes behind it, so every one is looked up afresh by its seq.
    // Deleting by the indices gathered above would hit the wrong heroes after the first.
    for (const int seq : seqs) g_Inventory->DeleteUnit(g_Inventory->FindHeroBySeq(seq));
    SortCtrl(sortType);
    // The marks belong to indices that now stand for other heroes.
    saleMarks.fill(false);
    SettleSale();
}
