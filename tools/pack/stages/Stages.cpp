// content/stages/*.tsv: one stage file of thirty 16-bit values for each row.

#include <cstdint>
#include <set>

#include "pack/ByteWriter.h"
#include "pack/Pack.h"

namespace pack {
namespace {

constexpr size_t kDrops = 8;
constexpr size_t kRowPlaces = 3;

struct StageSet {
    const char* source;
    const char* folder;
    int count;
};
constexpr StageSet kStageSets[] = {
    {"stages/campaign.tsv", "battle/", 80},
    {"stages/infinity.tsv", "battle/inifi/", 32},
    {"stages/raids.tsv", "battle/raid/", 3},
};

std::set<int> ReadCodes(const std::string& path) {
    std::set<int> codes;
    for (const Row& row : ReadTable(path)) codes.insert(row.Int("code"));
    return codes;
}

void WriteDrops(ByteWriter& out, const Row& row, const std::set<int>& items) {
    std::vector<std::string> drops = Words(row.Text("drops"));
    std::erase(drops, "-");
    if (drops.size() > kDrops) row.Fail("a stage has at most eight drops");
    for (const std::string& drop : drops) {
        // A drop written 12:30 becomes two values, item 12 and then 30 percent.
        const std::vector<std::string> parts = Split(drop, ':');
        if (parts.size() != 2) row.Fail("a drop is ITEM:PERCENT, not " + drop);
        const int chance = row.ToInt(parts[1]);
        if (!items.contains(row.ToInt(parts[0]))) row.Fail("there is no item " + parts[0]);
        if (chance < 1 || chance > 100) row.Fail("a chance is 1 to 100 percent");
        out.Int16(row.ToInt(parts[0])).Int16(chance);
    }
    // Zero pairs fill the unused slots, so the drops take 16 values whatever the row lists.
    for (size_t unused = drops.size(); unused < kDrops; ++unused) out.Int16(0).Int16(0);
}

// Answers how many of the places are taken.
int WriteEnemies(ByteWriter& out, const Row& row, const char* column, const std::set<int>& units) {
    const std::vector<std::string> places = Words(row.Text(column));
    if (places.size() != kRowPlaces) row.Fail(std::string(column) + " needs three places");
    int taken = 0;
    for (const std::string& place : places) {
        // An empty place still writes its zero pair, since a place is known only by its position
        // in the record.
        if (place == "-") {
            out.Int16(0).Int16(0);
            continue;
        }
        const std::vector<std::string> parts = Split(place, '+');
        // The number after the plus adds to the stage's own level: 7+2 in a stage of level 10 is
        // unit 7 at level 12. The sum can leave the range even when both parts are within it,
        // hence the check below.
        const int level = row.Int("level", 1, INT16_MAX) + (parts.size() > 1 ? row.ToInt(parts[1]) : 0);
        if (!units.contains(row.ToInt(parts[0]))) row.Fail("there is no unit " + parts[0]);
        if (level < 1 || level > INT16_MAX) row.Fail("the level of " + place + " is out of range");
        out.Int16(row.ToInt(parts[0])).Int16(level);
        ++taken;
    }
    return taken;
}

// Reads the unit and item codes first, since each stage row is checked against them. Gold and
// stones, 16 drop values and 6 values for each of the two enemy rows make up the thirty.
void CompileStages(Pack& pack) {
    const std::set<int> units = ReadCodes(pack.Source("tables/units.tsv"));
    const std::set<int> items = ReadCodes(pack.Source("tables/items.tsv"));
    for (const StageSet& set : kStageSets) {
        int number = 0;
        for (const Row& row : ReadTable(pack.Source(set.source))) {
            // The count goes up with each row and also names the file, so row 1 of the campaign
            // becomes battle/1.btl.
            if (row.Int("stage") != ++number) row.Fail("stages count up from 1 without gaps");
            ByteWriter out(std::endian::little);
            out.Int16(row.Int("gold", 0, INT16_MAX)).Int16(row.Int("stones", 0, INT16_MAX));
            WriteDrops(out, row, items);
            const int front = WriteEnemies(out, row, "front", units);
            // The front row is written in a statement of its own because the operands of a plus
            // may be evaluated in either order, which could swap the rows in the file.
            if (front + WriteEnemies(out, row, "back", units) == 0) row.Fail("a stage without enemies is a free win");
            pack.AddFile(set.folder + std::to_string(number) + ".btl", out.Bytes());
        }
        if (number != set.count) {
            Place{pack.Source(set.source), 1}.Fail("the game expects " + std::to_string(set.count) + " stages");
        }
    }
}

const Module kModule("stages", CompileStages);

}  // namespace
}  // namespace pack
