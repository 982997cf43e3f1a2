// The detail view's first page: level, price, stats and skills, with the sheet of all stats and the skill tooltip.

#include "battle/UnitCtrl.h"
#include "core/UnitInfo.h"
#include "frames/number.h"
#include "frames/share.h"
#include "frames/share2_t.h"
#include "frames/share_t.h"
#include "frames/unitinfo.h"
#include "frames/unitinfo_t.h"
#include "lobby/hero/HeroRules.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/widgets/HeroOrder.h"
#include "toolkit/Paint.h"

namespace {

using Total = int (CUnitCtrl::*)(int slot, int mode) const;

// In the order of their labels: five in points, then five in percent.
constexpr Total kTotals[] = {
    &CUnitCtrl::GetTotalHP,        &CUnitCtrl::GetTotalAtk,    &CUnitCtrl::GetTotalDef,   &CUnitCtrl::GetTotalSPD,
    &CUnitCtrl::GetTotalINT,       &CUnitCtrl::GetTotalCri,    &CUnitCtrl::GetTotalGuard, &CUnitCtrl::GetTotatlAvoid,
    &CUnitCtrl::GetTotalDirectAtk, &CUnitCtrl::GetTotalRegist,
};
// The first five entries of kTotals are points and the rest percentages. The stats sheet picks its
// number format by this split, and it is also the length of the array that FusionBonus returns, so
// the three must change together.
constexpr int kMainStats = 5;

struct SkillPlace {
    Point corner;
    int label;
};

// Indexed by tip - 1. kBookTip is both the last tip and the length of the table, so the skill book
// has to stay the last entry.
constexpr SkillPlace kSkillPlaces[CHeroWindow::kBookTip] = {
    {{569, 398}, unitinfo_t::kActiveSkill},
    {{663, 398}, unitinfo_t::kPassiveSkill},
    {{757, 398}, unitinfo_t::kPassiveSkill},
    {{851, 398}, unitinfo_t::kBookSkill},
};
constexpr Point kSkillMiddle{36, 36};
constexpr Rgb kGold{255, 214, 90};

// Reads the totals from battle slot 0 and not from the hero record. They are therefore those of
// the unit that RefreshShown last put there, and a changed record shows here only after another
// RefreshShown.
int ShownTotal(int stat, int mode) { return (*g_UnitCtrl.*kTotals[stat])(CHeroWindow::kShownSlot, mode); }

// The five main stats side by side, each under its label.
template <typename Value>
void DrawStatRow(Point first, int pitch, Value value) {
    // With a pitch of 77 from x 595, the five numbers stand at 595, 672, 749, 826 and 903, with
    // each label 25 higher.
    for (int stat = 0; stat < kMainStats; ++stat) {
        const Point at = first + Point{stat * pitch, 0};
        DrawFrame(SPR_SHARE_T, share_t::kStatLabel + stat, at + Point{0, -25});
        DrawNumber(NUM_UI0, value(stat), at);
    }
}

void DrawLevel(int level, int cap) {
    DrawFrame(SPR_UNITINFO, unitinfo::kLevelRow);
    g_Grp->SetFillZeroNumber(3);
    DrawNumber(NUM_UI1, level, {649, 152});
    g_Grp->SetFillZeroNumber(3);
    DrawNumber(NUM_UI1, cap, {699, 152});
}

}  // namespace

void CHeroWindow::DrawSkillsPage() {
    DrawFrame(SPR_UNITINFO, unitinfo::kStatCard);
    DrawFrame(SPR_UNITINFO_T, unitinfo_t::kSkillsPage);
    // A catalogue unit has no record, so it is shown at level 1 with the cap of its table grade
    // and gets no progress or price.
    if (const _INVENHERO* hero = ShownHero()) {
        DrawProgress(*hero);
    } else {
        DrawLevel(1, LevelCap(ShownUnit().grade));
        DrawFrame(SPR_UNITINFO_T, unitinfo_t::kCatalogueNote);
    }
    // In the catalogue only the base values are asked for; for an owned hero, the full totals.
    DrawStatRow({595, 356}, 77, [this](int stat) { return ShownTotal(stat, codex ? TM_BASE : TM_TOTAL); });
    DrawSkills();
    ui.Draw({UI_HERO_STATS, UI_HERO_GRADE, UI_HERO_LEVEL, UI_HERO_LEVEL_1, UI_HERO_LEVEL_10, UI_HERO_LEVEL_MAX,
             UI_HERO_FUSION, UI_HERO_COMBINE});
}

void CHeroWindow::DrawProgress(const _INVENHERO& hero) const {
    // The cap follows the hero's total grade, not the grade in the unit table, so it agrees with
    // the hero's grade-ups.
    DrawLevel(hero.level, LevelCap(TotalGrade(selected)));
    DrawFrames(SPR_UNITINFO, {unitinfo::kCountRow, unitinfo::kPriceCard});
    DrawFrame(SPR_UNITINFO_T, unitinfo_t::kOwnLabels);
    DrawFrame(SPR_SHARE2_T, share2_t::kFusionLabel);
    DrawNumber(NUM_UI1, hero.rebirth, {805, 153}, ALIGN_LEFT);
    DrawNumber(NUM_UI1, hero.fusion, {893, 153}, ALIGN_LEFT);

    // One price serves gold, food and magic stone alike, hence the same number in three columns.
    // At kMaxHeroLevel there is no further step, the price is 0, and each column shows a minus
    // instead.
    const int price = LevelUpPrice(hero.level, 1, hero.rebirth);
    for (const int x : {579, 695, 811}) {
        price > 0 ? DrawNumber(NUM_UI0, price, {x, 258}) : DrawFrame(SPR_NUMBER, number::kSmallMinus, {x, 258});
    }
}

// 0 where there is no such skill.
int CHeroWindow::SkillCode(int tip) const {
    // Tips 1 to 3 read skills[0] to skills[2]. Tip 0 means that no tooltip is open and must not be
    // passed in, as it would read before the array.
    if (tip != kBookTip) return ShownUnit().skills[tip - 1];
    const _INVENHERO* hero = ShownHero();
    // The fourth skill belongs to the item in the book socket, not to the unit. A book's item code
    // is its skill code plus SKILL_ITEM_BASE, so the subtraction gives the skill; without a hero
    // or a book the result is 0.
    const int book = hero ? g_Inventory->HeldItemCode(hero->equip[kBookSlot]) : 0;
    return IsSkillBook(book) ? book - SKILL_ITEM_BASE : 0;
}

void CHeroWindow::DrawSkills() const {
    for (int tip = 1; tip <= kBookTip; ++tip) {
        const int code = SkillCode(tip);
        const auto [corner, label] = kSkillPlaces[tip - 1];
        // The unit's own three places keep their frame even when empty, while the book's place
        // appears only with a book in it.
        if (code != 0 || tip != kBookTip) DrawFrame(SPR_UNITINFO, unitinfo::kSkillFrame, corner);
        if (code == 0) continue;
        const Picture& icon = ImageAt(IMG_SKILL_ICON + g_UnitInfo->GetSkillIconSlot(g_UnitInfo->Skill(code).icon));
        const Point middle = corner + kSkillMiddle;
        g_Grp->DrawImage3(icon, middle.x, middle.y, 1.2F, 1.2F);
        DrawFrame(SPR_UNITINFO_T, label, corner);
    }
}

void CHeroWindow::DrawSkillTip() const {
    // Call only while skillTip is set. TouchSkillsPage sets it only for places whose SkillCode is
    // not 0, which keeps this lookup on a real skill.
    const _SKILLINFO& skill = g_UnitInfo->Skill(SkillCode(skillTip));
    DrawPanel(share::kDetailPanel, {749, 352}, {760, 96});
    DrawLabel(skill.name, 18, {749, 340}, ALIGN_CENTRE, kGold);
    g_Font->SetSize(14);
    g_Font->DrawTextLine(skill.description, 749, 370, ALIGN_CENTRE, kWhite.r, kWhite.g, kWhite.b, 50);
}

void CHeroWindow::DrawStatsSheet() const {
    const _INVENHERO* hero = ShownHero();
    if (hero == nullptr) return;
    DimScreen(120);
    DrawFrame(SPR_UNITINFO, unitinfo::kStatsSheet);
    DrawFrame(SPR_UNITINFO_T, unitinfo_t::kStatsHeadings);
    for (int stat = 0; stat < std::ssize(kTotals); ++stat) {
        // Ten rows, 22 apart, from y 164 down to 362.
        const int y = 164 + 22 * stat;
        const int base = ShownTotal(stat, TM_BASE);
        const int bonus = ShownTotal(stat, TM_BONUS);
        DrawFrame(SPR_SHARE_T, share_t::kStatLabel + stat, {605, y - 11});
        DrawLabel(stat < kMainStats ? Format("%d (+%d)", base, bonus) : Format("%d%% (+%d%%)", base, bonus), 16,
                  {909, y}, ALIGN_RIGHT);
    }

    // Rebirth adds the same amount per count to every main stat but HP, which has its own
    // constant. The count is widened to 64 bits first so that a large one cannot overflow the
    // product.
    DrawStatRow({621, 450}, 65,
                [&](int stat) { return int64_t{hero->rebirth} * (stat == 0 ? kRebirthHP : kRebirthStat); });
    const auto bonus = FusionBonus(ShownUnit().grade, hero->fusion);
    DrawStatRow({621, 550}, 65, [&](int stat) { return bonus[stat]; });
}
