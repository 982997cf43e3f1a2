/*
 * Loads the item table and draws items with their marks. A code is its row's position plus one, so
 * lookups index the table directly and do not consult the code stored in the row. DrawItem turns
 * an image number back into a code, then draws either the item's own picture with stars and marks
 * or, for a book, the icon of its skill.
 */
#include "core/Inventory.h"
#include "core/TableFile.h"
#include "core/UnitInfo.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "toolkit/Graphics.h"

namespace {

constexpr int kShortestItemRow = 40;
constexpr int kStarPitch = 12;
constexpr int kPercentPerCombine = 10;
constexpr float kBookScale = 1.4F;
constexpr Rgb kFusionTint{90, 255, 253};
constexpr int kOffScreen = -1000;

// Kind 0 is none of the item kinds, so a missing row counts as neither stackable nor wearable.
const _ITEMDATA kNoItem;

// The fields must be read in the order they have in the file: the 18 numbers, then the two texts.
_ITEMDATA ReadItem(TableFile& file) {
    _ITEMDATA item;
    file.Fields(item.code, item.itemField1, item.HP, item.ATK, item.DEF, item.SPD, item.INT, item.Cri, item.Guard,
                item.Avoid, item.DirectAtk, item.Regist, item.buy, item.sell, item.kind, item.grade, item.currency,
                item.itemField17);
    item.name = file.Text();
    item.description = file.Text();
    return item;
}

void DrawStars(int grade, int x, int y) {
    // Each star moves the start half a pitch left, which keeps the row centred. Grade 3 starts at
    // x - 18 + 3 = x - 15, with stars at x - 15, x - 3 and x + 9.
    const int left = x - kStarPitch / 2 * grade + 3;
    for (int star = 0; star < grade; ++star)
        g_Grp->SpriteBlt(SPR_SHARE, share::kStar, left + kStarPitch * star, y + 25);
}

void DrawFusions(int fusions, int x, int y, Rgb tint) {
    g_Grp->DrawImageNumberRGB(NUM_UI0, fusions, x, y, ALIGN_LEFT, tint.r, tint.g, tint.b);
    // The plus is placed from the position the number just drawn left behind, so no other number
    // may be drawn in between.
    g_Grp->SpriteBlt(SPR_NUMBER, number::kSmallPlus, g_Grp->GetFrontNumberPos() - 4, y, tint.r, tint.g, tint.b);
}

// The enhancement at the top right; the fusions or the combining bonus at the top left.
void DrawMarks(const _INVENITEM& item, int grade, int x, int y) {
    // Level 1 is an item not yet enhanced and shows nothing; level 5 shows 4.
    if (item.level >= 2) {
        g_Grp->DrawImageNumber(NUM_UI0, item.level - 1, x + 36, y - 25, ALIGN_RIGHT);
        g_Grp->SpriteBlt(SPR_NUMBER, number::kSmallPlus, g_Grp->GetFrontNumberPos() - 4, y - 25);
    }
    if (grade == kMaxGrade && item.fsn >= 1) {
        DrawFusions(item.fsn, x - 28, y - 25, kFusionTint);
        DrawFusions(item.fsn, kOffScreen, y - 25, kWhite);  // a tint stays on the shared digits until it is replaced
    } else if (item.combine >= 1) {
        // A combine value of 3 is shown as 30 percent.
        g_Grp->DrawImageNumber(NUM_UI0, int64_t{item.combine} * kPercentPerCombine, x - 38, y - 22, ALIGN_LEFT);
        g_Grp->SpriteBlt(SPR_SHARE2, share2::kPercent, g_Grp->GetFrontNumberPos() + 32, y - 22);
    }
}

}  // namespace

int CInventory::LoadItemData(std::string_view name) {
    TableFile file(name);
    itemDataCount = file.RowCount(kShortestItemRow);
    itemData.resize(itemDataCount);
    for (_ITEMDATA& row : itemData) row = ReadItem(file);
    return 1;
}

// Pointers and references from FindItemData and ItemData into the table end here, so none may be
// kept across a reload.
void CInventory::FreeItemData() {
    itemData.clear();
    itemDataCount = 0;
}

void CInventory::ReloadItemData() {
    FreeItemData();
    LoadItemData(Localized("item/item_e.itm", "item/item.itm"));
}

const _ITEMDATA* CInventory::FindItemData(int code) const {
    // Widened before the subtraction, so that even the lowest int cannot overflow; codes of 0 and
    // below then fail the range check.
    return HasIndex(itemData, int64_t{code} - 1) ? &itemData[code - 1] : nullptr;
}

const _ITEMDATA& CInventory::ItemData(int code) const {
    const _ITEMDATA* row = FindItemData(code);
    return row != nullptr ? *row : kNoItem;
}

int CInventory::GetItemDataSlot(int item) const {
    const int code = HeldItemCode(item);
    // An answer of 0 is also the slot of code 1, so it does not by itself tell that the item is
    // missing.
    return FindItemData(code) != nullptr ? code - 1 : 0;
}

void CInventory::DrawItem(int image, int x, int y, int item, int anchor) const {
    // Undoes ItemImageId by taking off the number it gives for code 0.
    const int code = Saturate(int64_t{image} - ItemImageId(0));
    if (InRange(code, 1, kItemImages)) {
        // Capped, so that a higher grade in the table draws no more than kMaxGrade stars and still
        // passes the fusion test in DrawMarks.
        const int grade = std::min<int>(ItemData(code).grade, kMaxGrade);
        g_Grp->DrawImage(ImageAt(image), x, y, FLIP_NONE, anchor);
        DrawStars(grade, x, y);
        if (const _INVENITEM* held = Item(item)) DrawMarks(*held, grade, x, y);
    } else if (IsSkillBook(code)) {
        // A book whose skill is unknown draws nothing. Books get no stars or marks, even when a
        // held row is passed.
        if (const _SKILLINFO* skill = g_UnitInfo->FindSkill(code - SKILL_ITEM_BASE)) {
            DrawItem3(IMG_SKILL_ICON + g_UnitInfo->GetSkillIconSlot(skill->icon), x, y, kBookScale, 0, anchor);
        }
    }
}

void CInventory::DrawItem3(int image, int x, int y, float scale, int /*extra*/, int anchor) const {
    g_Grp->DrawImage3(ImageAt(image), x, y, scale, scale, kOpaque, CF_NONE, 0, FLIP_NONE, anchor);
}
