/*
 * Paints the stack of open popups over a dimmed screen, from index 0 upward, so a later popup
 * covers an earlier one. For each one DrawPopup lays down the board and title, then either a skill
 * book or a message with footer and subject, then two controls, and in quantity mode the amount
 * field. That order is the layering, since each step paints over those before it. The popup itself
 * is read and not changed, while the box member and the font size are set anew along the way.
 */
#include "core/Inventory.h"
#include "core/ItemCodes.h"
#include "core/Numbers.h"
#include "core/UnitInfo.h"
#include "frames/share.h"
#include "frames/share2.h"
#include "frames/share_t.h"
#include "toolkit/Paint.h"
#include "toolkit/PopupCtrl.h"

namespace {

constexpr int kDimAlpha = 180;
constexpr BoxTiling kBoardTiling{BOX_PANEL, -128, -3, 3.8F, 6.8F, 3, 1};
constexpr BoxTiling kBarTiling{BOX_BAR, -128, -3, 8.8F, 6.8F, 3, 1};
constexpr Rgb kFooterColor{240, 203, 162};

// A subject and its amount stand in the middle of the screen, wherever the board is.
constexpr Point kSubjectAt{569, 280};
constexpr Point kNameAt{569, 360};
constexpr Point kResourceAmountAt{569, 310};
constexpr Point kItemAmountAt{569, 332};
constexpr Rect kAmountLine{469, 315, 200, 32};
constexpr Point kAmountAt{569, 330};
constexpr Rgb kAmountLineColor{100, 60, 36};

void DrawFramedItem(int itemCode, Point at) {
    g_Grp->DrawImage(g_Image[IMG_ITEM_FRAME], at.x, at.y);
    g_Inventory->DrawItem(ItemImageId(itemCode), at.x, at.y, -1, ANCHOR_CENTRE);
}

void DrawName(std::string_view name, Point at, Rgb color) {
    g_Font->DrawText(name, at.x, at.y, ALIGN_CENTRE, color.r, color.g, color.b, kOpaque);
}

void DrawSkillBook(int skillCode) {
    const _SKILLINFO* skill = g_UnitInfo->FindSkill(skillCode);
    if (skill == nullptr) return;
    DrawFrame(SPR_SHARE_T, share_t::kNewSkillBook);
    DrawFramedItem(SKILL_ITEM_BASE + skillCode, kSubjectAt);
    DrawName(skill->name, kNameAt, kBlack);
}

void DrawSubject(const Popup& popup) {
    // Quantity mode raises the subject by 10, so a picture at y 280 goes to 270, further from the
    // amount field that DrawPopup paints.
    const Point lift{0, popup.quantityMode ? -10 : 0};
    // Unit codes are tested first, so a code above UNIT_ITEM_BASE is never looked up as a book or
    // an item.
    if (popup.item > UNIT_ITEM_BASE) {
        const int unitCode = popup.item - UNIT_ITEM_BASE;
        const _UNITINFO* unit = g_UnitInfo->FindUnit(unitCode);
        if (unit == nullptr) return;
        g_Grp->DrawImage(FaceImage(unitCode), kSubjectAt.x, kSubjectAt.y + lift.y);
        if (popup.kind != PK_DELETE_FRIEND) DrawName(unit->name, kNameAt + lift, kWhite);
        return;
    }

    // A book needs a known skill behind its code; any other code must have item data, or no
    // subject is drawn.
    const bool isBook = popup.item > SKILL_ITEM_BASE && g_UnitInfo->FindSkill(popup.item - SKILL_ITEM_BASE) != nullptr;
    if (!isBook && g_Inventory->FindItemData(popup.item) == nullptr) return;
    DrawFramedItem(popup.item, kSubjectAt + lift);
    if (popup.amount <= 1) return;
    // Codes in this range show their amount here even in quantity mode; the others leave it to the
    // amount field, so it needs no lift.
    if (InRange(popup.item, ITEM_DIAMOND, ITEM_GEM)) {
        DrawNumber(NUM_UI0, popup.amount, kResourceAmountAt + lift);
    } else if (!popup.quantityMode) {
        DrawNumber(NUM_UI0, popup.amount, kItemAmountAt);
    }
}

void DrawMessage(const Popup& popup, int textList) {
    const auto [x, y] = popup.centre;
    // Without a frame the text list numbered by the popup's place in the stack is shown. On a 600
    // by 400 board centred at (569, 320) it is placed at (299, 230).
    if (popup.frame < 1) {
        g_Font->DrawTextFiledList(textList, x - popup.size.width / 2 + 30, y - popup.size.height / 2 + 110,
                                  ANCHOR_BOTTOM_LEFT);
    } else if (popup.item < 1) {
        DrawFrame(popup.sheet, popup.frame, {x, y - 20});
    } else {
        DrawFrame(popup.sheet, popup.frame, {x, y + (popup.quantityMode ? 46 : 36)});
    }
}

}  // namespace

void CPopupCtrl::Draw() {
    if (top == 0) return;
    DimScreen(kDimAlpha);
    for (int i = 0; i < top; ++i) DrawPopup(i);
}

void CPopupCtrl::DrawBoard(const Popup& popup) {
    const auto [x, y] = popup.centre;
    const auto [width, height] = popup.size;
    // One box object serves twice, so the board must be drawn before the object is set up again as
    // the title bar.
    box.Create(x, y, width, height, boardSheet, boardFrame);
    box.Set(kBoardTiling);
    box.Draw();
    box.Create(x, y + 2, width - 18, height, boardSheet, share::kTitleBar);
    box.Set(kBarTiling);
    box.Draw();
}

void CPopupCtrl::DrawPopup(int index) {
    const Popup& popup = popups[index];
    // Puts the captions 40 inside the upper and lower edges: a height of 400 gives 160 above and
    // below the centre.
    const Point captionInset{0, popup.size.height / 2 - 40};
    DrawBoard(popup);
    if (!popup.title.empty()) DrawLabel(popup.title, 18, {popup.centre.x, popup.centre.y - captionInset.y});

    if (popup.frame == kSkillBookFrame) {
        DrawSkillBook(popup.item);
    } else {
        DrawMessage(popup, index);
        if (!popup.footer.empty()) DrawLabel(popup.footer, 20, popup.centre + captionInset, ALIGN_CENTRE, kFooterColor);
        // DrawName passes no size, so the unit name relies on this one.
        g_Font->SetSize(16);
        if (popup.item >= 1) DrawSubject(popup);
        if (popup.OffersAdvertisement()) DrawFrame(SPR_SHARE2, share2::kDoubleReward);
    }

    controls.Draw({UI_POPUP_FIRST + index, UI_POPUP_SECOND + index});
    if (popup.quantityMode) {
        FillArea(kAmountLine, kAmountLineColor);
        DrawNumber(NUM_UI0, popup.amount, kAmountAt);
    }
}

void CPopupCtrl::DrawBox(int sheet, int frame, int x, int y, int width, int height) {
    const auto drawRow = [&](int left, int rowY) {
        // Sprite frames run left, middle, right. The middle is stretched to the full width first,
        // and the ends go over it.
        const int tileWidth = g_Grp->GetSpriteSizeX(sheet, left + 1);
        if (tileWidth > 0) g_Grp->SpriteBltSize(sheet, left + 1, x, rowY, static_cast<float>(width) / tileWidth, 1);
        g_Grp->SpriteBlt(sheet, left, x, rowY);
        g_Grp->SpriteBlt(sheet, left + 2, x + width, rowY);
    };
    // Rows step by one less than the tile height, so neighbours overlap by one. A tile 21 high and
    // a box 100 high give five middle rows, at 0 to 80, and the bottom row at 100.
    const int pitch = g_Grp->GetSpriteSizeY(sheet, frame + 4) - 1;
    drawRow(frame, y);
    for (int row = 0; pitch > 0 && row < height / pitch; ++row) drawRow(frame + 3, y + row * pitch);
    drawRow(frame + 6, y + height);
}
