// Compiles tables/items.tsv into item/item.itm and item/item_e.itm.
#include <algorithm>
#include <array>

#include "pack/ByteWriter.h"
#include "pack/Pack.h"
#include "pack/Svg.h"

namespace pack {
namespace {

constexpr size_t kItemCount = 213, kNameBytes = 39, kMostBonuses = 3;
// kEquipmentKinds covers the first five words of kKinds; ReadItem and CheckGrades rely on
// equipment standing at the front of that list.
constexpr int kHighest = 32767, kTopGrade = 6, kMostOfAGrade = 110, kEquipmentKinds = 5;
constexpr int kGold = 1, kDiamonds = 2;
constexpr double kDescriptionWidth = 315;  // what the item boxes leave for it, at size 14

// Both in the order of the file.
constexpr std::array<std::string_view, 8> kKinds{"weapon",    "helmet", "armor", "boots",
                                                 "accessory", "usable", "piece", "resource"};
constexpr std::array<std::string_view, 10> kStats{"hp",       "atk",   "def",   "spd",    "int",
                                                  "critical", "guard", "avoid", "pierce", "resist"};

// Keeps its row because the code and the texts are read from it only when the file is written.
struct Item {
    Row row;
    int kind = 0;
    int grade = 0;
    std::array<int, kStats.size()> bonuses{};
    int buy = 0, sell = 0;
    int currency = kGold;
};

int IndexOf(const auto& names, const std::string& name, const Place& place) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) place.Fail("unknown word '" + name + "'");
    return static_cast<int>(found - names.begin());
}

// Serves bonuses and prices alike; the upper bound is the largest signed 16-bit value, the width
// in which WriteItems stores them.
int ReadAmount(const Place& place, const std::string& text) {
    const int amount = place.ToInt(text);
    if (amount < 1 || amount > kHighest) place.Fail("an amount is 1 to 32767");
    return amount;
}

void ReadBonuses(Item& item) {
    const Row& row = item.row;
    if (row.Text("bonuses") == "-") return;
    const std::vector<std::string> bonuses = Split(row.Text("bonuses"), ',');
    if (bonuses.size() > kMostBonuses) row.Fail("the item box has room for three bonuses");
    for (const std::string& bonus : bonuses) {
        const std::vector<std::string> words = Words(bonus);
        if (words.size() != 2) row.Fail("a bonus is STAT AMOUNT");
        // The position in kStats is the slot in the file: "atk 12,hp 300" puts 12 in slot 1 and
        // 300 in slot 0. A stat named twice keeps the later amount.
        item.bonuses[IndexOf(kStats, words[0], row)] = ReadAmount(row, words[1]);
    }
}

void ReadPrices(Item& item) {
    const Row& row = item.row;
    // Read before the early return, so an item that cannot be bought keeps its selling price.
    item.sell = row.Int("sell", 0, kHighest);
    if (row.Text("buy") == "-") return;
    const std::vector<std::string> words = Words(row.Text("buy"));
    if (words.size() != 2 || (words[1] != "gold" && words[1] != "diamonds"))
        row.Fail("a price is N gold or N diamonds");
    item.buy = ReadAmount(row, words[0]);
    item.currency = words[1] == "gold" ? kGold : kDiamonds;
    if (item.currency == kGold && item.sell > item.buy) row.Fail("it sells for more than it costs");
}

Item ReadItem(const Row& row) {
    Item item{row};
    // Kinds count from 1 in the file: weapon is 1, accessory 5 and usable 6.
    item.kind = IndexOf(kKinds, row.Text("kind"), row) + 1;
    const bool equipment = item.kind <= kEquipmentKinds;
    item.grade = row.Int("grade", 0, kTopGrade);
    // Comparing the two truth values fails both ways, a helmet of grade 0 as much as a piece of
    // grade 3.
    if (equipment != (item.grade > 0)) row.Fail("equipment has a grade of 1 to 6, everything else 0");
    ReadBonuses(item);
    ReadPrices(item);
    return item;
}

// Judges the table as a whole: a grade may hold 110 items at most, and each of the 30 pairs of
// grade and equipment kind needs at least one. Faults are reported at the last row, so the list
// must not be empty.
void CheckGrades(const std::vector<Item>& items) {
    const Place& end = items.back().row;
    for (int grade = 1; grade <= kTopGrade; ++grade) {
        if (std::ranges::count(items, grade, &Item::grade) > kMostOfAGrade) {
            end.Fail(svg::Format("draws see only 110 items of grade {}", grade));
        }
        for (int kind = 1; kind <= kEquipmentKinds; ++kind) {
            if (std::ranges::none_of(items, [&](const Item& it) { return it.kind == kind && it.grade == grade; })) {
                end.Fail(svg::Format("there is no {} of grade {}", kKinds[kind - 1], grade));
            }
        }
    }
}

// The language doubles as the column name: korean reads the columns korean and korean_description.
void WriteTexts(ByteWriter& out, const Row& row, const std::string& language) {
    const std::string& name = row.Text(language);
    const std::string& cell = row.Text(language + "_description");
    const std::string description = cell == "-" ? "" : cell;
    // The limit counts bytes, not letters; a Hangul syllable in UTF-8 takes three, so 39 bytes
    // hold 13 of them.
    if (name.empty() || name.size() > kNameBytes) row.Fail("a name has 1 to 39 bytes");
    svg::TextStyle style;
    style.size = 14;
    style.heavy = false;
    if (svg::TextWidth(description, style) > kDescriptionWidth) row.Fail("the description does not fit its line");
    for (const std::string& text : {name, description}) out.Int16(static_cast<int>(text.size())).Raw(text);
}

// Each item is 18 values of 16 bits followed by two texts with their lengths in front. The texts
// vary in size, so a reader has to walk the items in order.
std::string WriteItems(const std::vector<Item>& items, const std::string& language) {
    ByteWriter out(std::endian::little);
    out.Int32(static_cast<int>(items.size()));
    for (const Item& item : items) {
        out.Int16(item.row.Int("code")).Int16(0);
        for (const int bonus : item.bonuses) out.Int16(bonus);
        out.Int16(item.buy).Int16(item.sell).Int16(item.kind).Int16(item.grade).Int16(item.currency).Int16(0);
        WriteTexts(out, item.row, language);
    }
    return out.Bytes();
}

void CompileItems(Pack& pack) {
    const std::string path = pack.Source("tables/items.tsv");
    std::vector<Item> items;
    for (const Row& row : ReadTable(path)) {
        items.push_back(ReadItem(row));
        // The item is already in the list, so the size is the code it should have.
        if (row.Int("code") != static_cast<int>(items.size())) row.Fail("codes count up from 1 without gaps");
    }
    // This has to come before CheckGrades, which takes the last item of the list.
    if (items.size() != kItemCount) Place{path, 1}.Fail("the game expects 213 items");
    CheckGrades(items);
    pack.AddFile("item/item.itm", WriteItems(items, "korean"));
    pack.AddFile("item/item_e.itm", WriteItems(items, "english"));
}

const Module kModule("items", CompileItems);

}  // namespace
}  // namespace pack
