/*
 * Drives a game window for the journeys and compares what the client holds before and after a
 * login. A journey opens the window through its menu button, taps cells and buttons, then checks a
 * pop-up or the global inventory and balances. Holdings turns those globals into lines of text,
 * and ExpectAllKept compares two such snapshots taken on either side of a Relogin. The seq helpers
 * let a test name a row even after the removal of an earlier one has shifted its index.
 */
#include "journeys/collection/Collection.h"

#include "core/Text.h"
#include "server/Balances.h"
#include "toolkit/PopupCtrl.h"

namespace {

// Rows name each other by seq here, since indexes need not survive a login.
std::vector<std::string> Holdings() {
    const CInventory& bag = *g_Inventory;
    std::vector<std::string> lines;
    const auto add = [&](std::string_view line) { lines.emplace_back(line); };
    add(Format("gold %d diamonds %d food %d lumber %d stone %d magic stone %d", g_Gold, g_Diamond, g_Food, g_Wood,
               g_Stone, g_MagicStone));
    add(Format("main hero %d, slots %d and %d", bag.HeroSeq(bag.leaderHero), bag.heroCapacity, bag.itemCapacity));
    for (const _INVENHERO& hero : std::span(bag.heroes).first(bag.heroCount)) {
        add(Format("hero %d: unit %d level %d lock %d grade-ups %d rebirth %d fusion %d wears", hero.seq, hero.unitCode,
                   hero.level, hero.saleLock, hero.extraUpgrade, hero.rebirth, hero.fusion));
        // The worn items join the line of their own hero, so a changed slot shows up as a
        // difference in that line.
        for (const int item : hero.equip) lines.back() += " " + std::to_string(bag.ItemSeq(item));
    }
    for (const _INVENITEM& item : std::span(bag.items).first(bag.itemCount)) {
        add(Format("item %d: code %d x%d level %d combine %d fsn %d wearer %d", item.seq, item.itemCode, item.quantity,
                   item.level, item.combine, item.fsn, bag.HeroSeq(item.wearer)));
    }
    return lines;
}

}  // namespace

void Collection::Open(int menuButton, const Player& player) {
    StartAs(player);
    Press(menuButton);
    // Empties the request log, so that a test's next TakeRequests returns only what was sent after
    // the window opened.
    TakeRequests();
}

void Collection::TapCell(const Grid& grid, int cell, Where where) {
    // Cells count along the rows: with four columns, cell 6 is column 2 of row 1. The 40 pixels
    // move the point inwards from where the cell starts.
    const Point offset{cell % grid.columns * grid.pitch.width + 40, cell / grid.columns * grid.pitch.height + 40};
    Tap(grid.firstCell + offset, where);
}

void Collection::ExpectNotice(FrameRef message, int item, Where where) {
    const testing::ScopedTrace trace(where.file, where.line, "the notice");
    ASSERT_THAT(Popups(), testing::ElementsAre(PK_NOTICE));
    const Popup& notice = *g_PopupCtrl->Top();
    EXPECT_EQ(std::tuple(notice.sheet, notice.frame, notice.item), std::tuple(message.sheet, message.frame, item));
    Confirm(where);
}

void Collection::ConfirmSaleFor(int price, Where where) {
    const testing::ScopedTrace trace(where.file, where.line, "the sale");
    ASSERT_EQ(g_PopupCtrl->top, 1);
    EXPECT_EQ(g_PopupCtrl->Top()->amount, price);
    // Read before the confirmation, so the check is on the gold gained, whatever the player
    // started with.
    const int gold = g_Gold;
    Confirm(where);
    EXPECT_EQ(g_Gold - gold, price);
    EXPECT_EQ(g_PopupCtrl->top, 0);
}

void Collection::ExpectAllKept(Where where) {
    const testing::ScopedTrace trace(where.file, where.line, "after a new login");
    // This must be taken before Relogin, which replaces the state it describes.
    const std::vector<std::string> shown = Holdings();
    Relogin(where);
    EXPECT_EQ(Holdings(), shown);
}

std::vector<int> Collection::HeroSeqs() {
    std::vector<int> seqs;
    for (int hero = 0; hero < g_Inventory->heroCount; ++hero) seqs.push_back(g_Inventory->HeroSeq(hero));
    return seqs;
}

std::vector<int> Collection::ItemSeqs() {
    std::vector<int> seqs;
    for (int item = 0; item < g_Inventory->itemCount; ++item) seqs.push_back(g_Inventory->ItemSeq(item));
    return seqs;
}

const _INVENITEM& Collection::ItemWithSeq(int seq) { return g_Inventory->items.at(FindItemBySeq(seq)); }
