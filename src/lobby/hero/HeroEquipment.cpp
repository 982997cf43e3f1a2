// The detail view's second page: the six sockets, and the list from which one is filled.

#include "frames/share.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/item/ItemBox.h"
#include "lobby/widgets/ItemSlot.h"
#include "server/HttpCtrl.h"
#include "toolkit/Paint.h"

namespace {

// A touch counts when it is less than this far from the socket's middle on both axes: 43 off is a
// hit, 44 a miss.
constexpr int kSocketReach = 44;
constexpr Point kSlotBox{-220, 0};  // from the socket

// These positions are offsets, so the table must not be created as it stands; OpenSlotBox adds the
// socket first. For touching and drawing it is passed on unchanged.
constexpr ButtonDef kSlotBoxButtons[] = {
    // likewise
    {UI_HERO_SLOT_CHANGE, {-270, 60}, {SPR_UNITINFO, unitinfo::kGreenButton}, {SPR_UNITINFO_T, unitinfo_t::kChange}},
    {UI_HERO_SLOT_RELEASE, {-160, 60}, {SPR_UNITINFO, unitinfo::kRedButton}, {SPR_UNITINFO_T, unitinfo_t::kUnequip}},
    {UI_HERO_SLOT_CLOSE, {-50, -86}, {SPR_SHARE, share::kClose}},
};

constexpr ButtonDef kPickClose{UI_HERO_PICK_CLOSE, {859, 120}, {SPR_SHARE, share::kClose}};

constexpr ButtonDef kPickedButtons[] = {
    {UI_HERO_PICK_EQUIP, {569, 380}, {SPR_UNITINFO, unitinfo::kGreenButton}, {SPR_UNITINFO_T, unitinfo_t::kEquip}},
    {UI_HERO_PICK_BACK, {729, 234}, {SPR_SHARE, share::kClose}},
};

constexpr Point Socket(int slot) { return {InvenX[slot], InvenY[slot]}; }

}  // namespace

// Takes the touch by what is on top: an open slot box gets it alone, otherwise the unequip button
// and the sockets are tried.
void CHeroWindow::TouchEquipmentPage(int x, int y) {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    if (equipSlot >= 0) {
        ui.TouchInButtons(kSlotBoxButtons, x, y);
        return;
    }
    ui.TouchIn(UI_HERO_UNEQUIP_ALL, x, y);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        if (std::abs(x - InvenX[slot]) >= kSocketReach || std::abs(y - InvenY[slot]) >= kSocketReach) continue;
        // A filled socket opens its box, an empty one goes straight to the list of items that fit.
        return g_Inventory->Item(hero->equip[slot]) != nullptr ? OpenSlotBox(slot) : MakeItemList(slot + 1);
    }
}

// Remembers the socket and creates the box's buttons beside it. equipSlot is both the open socket
// and the sign that a box is open; -1 means none.
void CHeroWindow::OpenSlotBox(int slot) {
    equipSlot = slot;
    // Copied for each button, because the table is constant and holds offsets that the next socket
    // needs again.
    for (ButtonDef button : kSlotBoxButtons) {
        button.at = button.at + Socket(slot);
        ui.CreateButton(button);
    }
}

// `kind` is the socket's number from 1: an item kind, or the one after them for skill books.
void CHeroWindow::MakeItemList(int kind) {
    if (!InRange(kind, 1, kEquipSlots)) return;
    pickOpen = true;
    pickCount = 0;
    pickList.fill(0);
    // Lists the items that nobody wears and that belong in this socket. pickList holds inventory
    // indices, so it is good only until the items move.
    for (int index = 0; index < kMaxItems; ++index) {
        const _INVENITEM* item = g_Inventory->Item(index);
        if (item && item->wearer == -1 && g_Inventory->EquipSlotOf(item->itemCode) == kind - 1) {
            pickList[pickCount++] = index;
        }
    }
    const int limit = (pickCount / kPickGrid.columns - 3) * kPickGrid.pitch.height;
    ui.CreateScroll(UI_HERO_PICK_LIST, kPickGrid.view, AXIS_Y, limit);
    ui.CreateButton(kPickClose);
}

// Once an item is picked, its box covers the list and takes every touch, so the list neither
// scrolls nor closes behind it.
void CHeroWindow::TouchPickList(int x, int y) {
    if (pickedItem >= 0) {
        ui.TouchInButtons(kPickedButtons, x, y);
        return;
    }
    ui.TouchIn({UI_HERO_PICK_LIST, UI_HERO_PICK_CLOSE}, x, y);
    // Only a press that begins inside the grid is remembered; ReleasePickList compares the release
    // with it to tell a tap from a scroll.
    if (kPickGrid.view.ContainsStrictly(x, y)) pickTouchDown = y;
}

void CHeroWindow::ReleasePickList(int x, int y) {
    const int cell = kPickGrid.CellAt(x, y, ui.ScrollOffset(UI_HERO_PICK_LIST), pickCount);
    // Both are needed: the finger must lift over a filled cell and have come down close enough in
    // height to count as a tap.
    if (cell >= 0 && IsTap(pickTouchDown, y)) {
        pickedItem = pickList[cell];
        ui.CreateButtons(kPickedButtons);
    }
    // Forgotten after each release, so that an old press is not paired with a later one.
    pickTouchDown = -1;
}

void CHeroWindow::EquipPickedItem() {
    if (pickedItem < 0) return;
    g_Inventory->EquipItem(selected, pickedItem);
    // Closes the slot box too, because the list may have been opened from its change button and
    // the socket now holds another item.
    pickedItem = equipSlot = -1;
    pickOpen = false;
    g_HttpCtrl->SendInsertHero(selected);
    RefreshShown(kStepForward);
}

// Empties the socket whose box is open. The item is read through equipSlot, so that is reset only
// after the release.
void CHeroWindow::ReleaseItem() {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr || equipSlot < 0) return;
    g_Inventory->ReleaseItem(selected, hero->equip[equipSlot]);
    equipSlot = -1;
    RefreshShown();
}

void CHeroWindow::EquipResetAll() {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    // The item is copied out of the socket before the call, so a release that clears the socket
    // does not disturb it.
    for (const int item : hero->equip) g_Inventory->ReleaseItem(selected, item);
    RefreshShown();
}

void CHeroWindow::DrawSeletItemInfo(int item, int x, int y) const { DrawItemBox(item, {x, y}, y + 20); }

// Draws the sockets first and an open slot box over them. The box is placed from its socket, as
// its buttons were in OpenSlotBox.
void CHeroWindow::DrawEquipmentPage() {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    DrawFrame(SPR_UNITINFO_T, unitinfo_t::kGearPage);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        const int item = hero->equip[slot];
        // An empty socket shows its own outline, one frame for each slot in socket order.
        g_Inventory->Item(item) ? DrawHeldItem(item, Socket(slot)) : DrawFrame(SPR_UNITINFO, unitinfo::kSockets + slot);
        DrawFrame(SPR_UNITINFO_T, unitinfo_t::kSocketLabels + slot);
    }
    ui.Draw(UI_HERO_UNEQUIP_ALL);
    if (equipSlot < 0) return;
    const Point box = Socket(equipSlot) + kSlotBox;
    DrawSeletItemInfo(hero->equip[equipSlot], box.x, box.y);
    ui.DrawButtons(kSlotBoxButtons);
}

void CHeroWindow::DrawPickList() {
    DimScreen();
    DrawTitledBoard(584, 90, 524);
    DrawPanel(share::kDarkPanel, {kCentre.x, 331}, {548, 346});
    DrawFrame(SPR_UNITINFO_T, unitinfo_t::kPickTitle);
    if (pickCount == 0) DrawFrame(SPR_UNITINFO_T, unitinfo_t::kNothingToPick);
    {
        const ClipScope clip(kPickGrid.view);
        kPickGrid.ForEachCell(ui.ScrollOffset(UI_HERO_PICK_LIST), pickCount,
                              [this](int cell, Point at) { DrawHeldItem(pickList[cell], at + kItemSlotMiddle); });
    }
    ui.Draw(UI_HERO_PICK_CLOSE);
    // The picked item's box lies over the list, so the list is drawn whole first and then dimmed.
    if (pickedItem < 0) return;
    DimScreen(120);
    DrawSeletItemInfo(pickedItem, kCentre.x, kCentre.y);
    ui.DrawButtons(kPickedButtons);
}
