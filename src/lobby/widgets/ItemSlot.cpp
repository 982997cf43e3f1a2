/*
 * Draws items in sockets, as bare icons, beside prices and as piece bars. Both socket functions
 * end in DrawInSocket, which lays the frame first and the item over it.
 */
#include "lobby/widgets/ItemSlot.h"

#include "core/Inventory.h"
#include "frames/inven.h"
#include "lobby/widgets/Counters.h"
#include "toolkit/Paint.h"

namespace {

void DrawInSocket(int itemCode, int item, Point middle) {
    g_Grp->DrawImage(g_Image[IMG_ITEM_FRAME], middle.x, middle.y);
    g_Inventory->DrawItem(Saturate(int64_t{ItemImageId(0)} + itemCode), middle.x, middle.y, item, ANCHOR_CENTRE);
}

}  // namespace

// No row of the bag stands behind a bare code, hence -1.
void DrawItemSlot(int itemCode, Point middle) { DrawInSocket(itemCode, -1, middle); }

void DrawHeldItem(int item, Point middle) { DrawInSocket(g_Inventory->HeldItemCode(item), item, middle); }

void DrawItemIcon(int itemCode, Point middle, float scale) {
    g_Grp->DrawImage3(ItemImage(itemCode), middle.x, middle.y, scale, scale);
}

void DrawPrice(int itemCode, int amount, Point at) {
    DrawItemIcon(itemCode, at + Point{-14, 0}, 0.38F);
    DrawNumber(NUM_UI0, amount, at, ALIGN_LEFT);
}

void DrawPieceBar(int have, int needed, Point middle) {
    DrawFrame(SPR_INVEN, inven::kPieceTrack, middle);
    // With 3 of 10 pieces, 3 * 84 / 10 fills 25 of 84 pixels; 15 of 10 fills all 84, though the
    // fraction gets the uncapped 15.
    const int filled = PieceBarFill(have, needed);
    if (filled > 0) g_Grp->SpriteBlt4(SPR_INVEN, inven::kPieceFill, middle.x, middle.y, 0, 0, filled, kPieceBar.height);
    DrawFraction(have, needed, middle);
}
