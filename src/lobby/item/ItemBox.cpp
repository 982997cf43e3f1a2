/*
 * Turns an item's bonuses into text and draws the box that describes it. Both line builders walk
 * one table of bonuses, which ties each field of the item row to its names, so a new bonus needs
 * only a new entry there. The values come from the item table, while level and awakening come from
 * the held item. DrawItemBox shows the bonus line for ordinary items and the taught skill for
 * books.
 */
#include "lobby/item/ItemBox.h"

#include "battle/Stats.h"
#include "core/UnitInfo.h"
#include "frames/share.h"
#include "lobby/item/ItemRules.h"
#include "lobby/widgets/ItemSlot.h"
#include "toolkit/Paint.h"

namespace {

// `field` points to a member of the item row, so one loop can read every bonus. Whether
// `abbreviation` is set also decides if a value is scaled and if it appears in EnhancementLine.
struct Bonus {
    int16_t _ITEMDATA::*field;
    const char* english;
    const char* korean;
    const char* abbreviation = nullptr;  // only the main stats, which grow with the item; the others are percentages
};

constexpr Bonus kBonuses[] = {
    {&_ITEMDATA::HP, "Health", "생명력", "HP"},    {&_ITEMDATA::ATK, "Attack", "공격력", "ATK"},
    {&_ITEMDATA::DEF, "Defense", "방어력", "DEF"}, {&_ITEMDATA::SPD, "Speed", "속도", "SPD"},
    {&_ITEMDATA::INT, "Intellect", "지력", "INT"}, {&_ITEMDATA::Cri, "Critical", "치명타"},
    {&_ITEMDATA::Guard, "Block", "막기"},          {&_ITEMDATA::Avoid, "Avoid", "회피"},
    {&_ITEMDATA::DirectAtk, "Pierce", "관통"},     {&_ITEMDATA::Regist, "Resistance", "저항"},
};

constexpr int kTextSize = 14;
constexpr int kLineWidth = 318;
constexpr int kBookLineLength = 22;
constexpr Rgb kNameRed{255, 104, 88};

}  // namespace

// Leaves out bonuses of 0 or less, and gives an empty line if there is no such item in the bag.
StatLine BonusLine(int item) {
    StatLine line;
    const _INVENITEM* held = g_Inventory->Item(item);
    for (const Bonus& bonus : kBonuses) {
        const int value = ItemRow(item).*bonus.field;
        if (held == nullptr || value <= 0) continue;
        const char* name = Localized(bonus.english, bonus.korean);
        if (bonus.abbreviation != nullptr) {
            // The level is applied first and awakening to its result. Percentages below are shown
            // as they stand in the table.
            line.Append(Format("%s+ %d ", name, AwakenedBonus(LevelBase(value, held->level), held->fsn)));
        } else {
            line.Append(Format("%s+ %d%% ", name, value));
        }
    }
    return line;
}

StatLine EnhancementLine(int item) {
    StatLine line;
    const _INVENITEM* held = g_Inventory->Item(item);
    for (const Bonus& bonus : kBonuses) {
        const int value = ItemRow(item).*bonus.field;
        if (held == nullptr || value <= 0 || bonus.abbreviation == nullptr) continue;
        // Widened before adding 1, so that a level at the top of the int range stays there and
        // does not overflow.
        const int nextLevel = Saturate(int64_t{held->level} + 1);
        // A pair reads as now/next: values of 120 and 126 give "HP:120/126 ".
        line.Append(
            Format("%s:%d/%d ", bonus.abbreviation, LevelBase(value, held->level), LevelBase(value, nextLevel)));
    }
    return line;
}

void DrawItemBox(int item, Point middle, int bookTextY) {
    const int code = g_Inventory->HeldItemCode(item);
    const Point name = middle + Point{-70, -40};
    DrawPanel(share::kDetailPanel, middle, {350, 180});
    DrawHeldItem(item, middle + Point{-120, -40});
    if (IsSkillBook(code)) {
        // A book has no bonuses worth a line; its item code less SKILL_ITEM_BASE is the code of
        // the skill whose name and description are shown.
        const _SKILLINFO& skill = g_UnitInfo->Skill(code - SKILL_ITEM_BASE);
        DrawLabel(skill.name, kTextSize, name, ALIGN_LEFT, kNameRed);
        g_Font->DrawTextLine(skill.description, middle.x, bookTextY, ALIGN_CENTRE, kWhite.r, kWhite.g, kWhite.b,
                             kBookLineLength);
    } else {
        DrawLabel(ItemRow(item).name, kTextSize, name, ALIGN_LEFT, kNameRed);
        DrawFittedLabel(BonusLine(item), kTextSize, kLineWidth, middle + Point{-150, 30}, ALIGN_LEFT);
    }
}
