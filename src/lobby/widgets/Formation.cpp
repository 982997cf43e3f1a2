/*
 * Draws a party on its board and edits the party's list of hero indices in place. A position's
 * number alone decides where its card is drawn and which touches reach it, and -1 marks it as
 * empty. Leaving therefore makes a gap instead of moving the others up, and joining fills the
 * first gap.
 */
#include "lobby/widgets/Formation.h"

#include <algorithm>

#include "core/Inventory.h"
#include "frames/explore.h"
#include "frames/explore_t.h"
#include "lobby/widgets/HeroCard.h"
#include "toolkit/Notices.h"
#include "toolkit/Paint.h"

namespace {

constexpr int kRows = 3;

// The front row stands on the right, nearer the enemy.
constexpr Rect PositionBox(int position, int top) {
    // Positions run down a column, then on to the next column to the left. With top at 100,
    // position 4 is column 1, row 1, so its box begins at 335, 202.
    return {523 - 188 * (position / kRows), top + 102 * (position % kRows), 188, 102};
}

}  // namespace

void DrawFormation(std::span<const int32_t> party, int top) {
    const Point board{kCentre.x, top + 204};
    DrawFrame(SPR_EXPLORE, explore::kPartyBoard, board + Point{0, -2});
    for (int i = 0; i < explore::kPartySlotsCount; ++i) DrawFrame(SPR_EXPLORE, explore::kPartySlots + i, board);
    for (int i = 0; i < explore::kPartyDecorCount; ++i) DrawFrame(SPR_EXPLORE, explore::kPartyDecor + i, board);
    for (int position = 0; position < std::ssize(party); ++position) {
        const Rect box = PositionBox(position, top);
        DrawHeroCard(party[position], {box.x, box.y});
    }
}

void TouchFormation(std::span<int32_t> party, int top, int x, int y) {
    for (int position = 0; position < std::ssize(party); ++position) {
        if (PositionBox(position, top).ContainsStrictly(x, y)) party[position] = -1;
    }
}

bool LeaveParty(std::span<int32_t> party, int hero) {
    const auto member = std::ranges::find(party, hero);
    if (member == party.end()) return false;
    *member = -1;
    return true;
}

int JoinParty(std::span<int32_t> party, int hero) {
    const int unitCode = g_Inventory->HeroUnitCode(hero);
    // This comes before the search for a place, so a full party that has the unit still gets the
    // notice.
    if (std::ranges::any_of(party, [&](int member) { return g_Inventory->HeroUnitCode(member) == unitCode; })) {
        ShowNotice({SPR_EXPLORE_T, explore_t::kSameHero});
        return -1;
    }
    const auto place = std::ranges::find(party, -1);
    if (place == party.end()) return -1;
    *place = hero;
    return static_cast<int>(place - party.begin());
}
