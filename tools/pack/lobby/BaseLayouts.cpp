// build1.txt to build3.txt: what stands on the base at each territory level.

#include <cstdlib>

#include "pack/Pack.h"

namespace pack {
namespace {

constexpr int kLevels = 3;
constexpr int kKeep = 1;
constexpr int kLastKind = 24;

// The first level whose territory holds the tile.
int LevelOfTile(int column, int row) {
    // Counted in half tiles across, with odd rows shifted by half a tile, and in rows down. Column
    // 14 in row 32 is the centre, with distance 0.
    const int distance = std::abs(2 * column + row % 2 - 28) + std::abs(row - 32);
    // Distances up to 10 give level 1, 11 to 14 level 2 and 15 to 18 level 3. From 19 on the
    // result exceeds kLevels, so no entry can match it.
    return std::max(1, (distance - 3) / 4);
}

void Compile(Pack& pack) {
    std::string layouts[kLevels];
    for (const Row& entry : ReadTable(pack.Source("tables/base_layout.tsv"))) {
        const int level = entry.Int("level", 1, kLevels);
        const int kind = entry.Int("kind", kKeep, kLastKind);
        const int column = entry.Int("column", 0, 27);
        const int row = entry.Int("row", 0, 63);
        // While layouts[0] is empty only a keep may come, and afterwards none may.
        if ((kind == kKeep) != layouts[0].empty()) entry.Fail("the keep comes first, and only once");
        if (LevelOfTile(column, row) != level) entry.Fail("this tile is not one that its level gains");
        // Levels are cumulative: an entry of level 2 goes into build2 and build3. Kinds are
        // written from 0, so a keep at 14, 32 becomes "0,14,32;".
        for (int shown = level; shown <= kLevels; ++shown) {
            layouts[shown - 1] +=
                std::to_string(kind - 1) + "," + std::to_string(column) + "," + std::to_string(row) + ";";
        }
    }
    for (int level = 1; level <= kLevels; ++level)
        pack.AddFile("build" + std::to_string(level) + ".txt", layouts[level - 1]);
}

const Module kModule("base layouts", Compile);

}  // namespace
}  // namespace pack
