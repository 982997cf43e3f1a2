/*
 * Turns frame tables into one atlas picture and one binary table each, and reads such tables back.
 * BuildSheet first renders the frames of all tables into a shared list of tiles, where equal
 * bitmaps appear once. Assemble then places the tiles and draws the atlas, and only after that can
 * the tables be written, as they hold the tiles' positions. ReadFrameTable depends on the same
 * byte layout, so the two must change together.
 */
#include "pack/Sheet.h"

#include <algorithm>
#include <numeric>

#include "pack/ByteWriter.h"
#include "pack/IndexedPng.h"
#include "pack/Source.h"

namespace pack {
namespace {

constexpr int kLargestSide = 4096;
// Each frame's edge is repeated once around it, so that scaled tiles meet without a seam.
constexpr int kBorder = 1;
// One byte and six 16-bit fields: 1 + 6 * 2.
constexpr size_t kEntrySize = 13;

// The position is that of the bitmap itself in the atlas, inside its border.
struct Tile {
    Bitmap bitmap;
    int x = 0, y = 0;
};

// Holds an index, since pointers into `tiles` would break as the vector grows.
struct Entry {
    size_t tile;
    int hotX, hotY;
};

Entry Render(const Frame& frame, const std::string& label, std::vector<Tile>& tiles) {
    Bitmap bitmap(frame.width, frame.height);
    try {
        bitmap.DrawSvg(frame.svg);
    } catch (const Error& error) {
        Place{frame.origin.empty() ? label : frame.origin}.Fail(error.what());
    }
    Rect kept;
    if (frame.trim) bitmap = bitmap.Cut(kept = bitmap.InkBounds());
    // Compared after trimming, so frames that differ only in their empty margin share a tile.
    // Without a twin, the index equals the old size, which is where push_back puts the new tile.
    const size_t twin = std::ranges::find(tiles, bitmap, &Tile::bitmap) - tiles.begin();
    if (twin == tiles.size()) tiles.push_back({std::move(bitmap)});
    // The hot point moves with the cut: a hotX of 10 with 4 columns cut from the left becomes 6.
    return {twin, frame.hotX - kept.x, frame.hotY - kept.y};
}

// Drops each tile at the lowest stretch of the skyline that takes it. Answers the size used.
Rect Arrange(const std::vector<Tile*>& tallestFirst, int width) {
    std::vector<int> skyline(width);
    // Starts at 1x1 so that a sheet without ink still gets a picture; a height of 0 means that the
    // tiles do not fit.
    Rect used{0, 0, 1, 1};
    for (Tile* tile : tallestFirst) {
        const int span = tile->bitmap.width + 2 * kBorder;
        int left = 0, top = kLargestSide;
        for (int x = 0; x + span <= width; ++x) {
            // Further along a level stretch the floor can only be equal or higher, so its first
            // column is enough. With a width of 256, tiles of 100x50, 100x50 and 100x30 span 102
            // each and land at (0, 0), (102, 0) and (0, 52).
            if (x > 0 && skyline[x] == skyline[x - 1]) continue;
            const int floor = *std::max_element(skyline.begin() + x, skyline.begin() + x + span);
            if (floor < top) std::tie(left, top) = std::pair(x, floor);
        }
        const int bottom = top + tile->bitmap.height + 2 * kBorder;
        // Also catches a tile wider than the skyline: no place was tried, so `top` is still the
        // limit.
        if (bottom > kLargestSide) return {};
        std::fill_n(skyline.begin() + left, span, bottom);
        tile->x = left + kBorder;
        tile->y = top + kBorder;
        used.width = std::max(used.width, left + span);
        used.height = std::max(used.height, bottom);
    }
    return used;
}

Bitmap Assemble(std::vector<Tile>& tiles, const std::string& name) {
    std::vector<Tile*> order;
    for (Tile& tile : tiles) {
        // Empty frames take no room; their tile stays at 0, 0 with no size.
        if (!tile.bitmap.pixels.empty()) order.push_back(&tile);
    }
    std::ranges::stable_sort(order, std::greater(), [](const Tile* tile) { return tile->bitmap.height; });
    Rect size;
    for (int width = 256; width <= kLargestSide; width *= 2) {
        size = Arrange(order, width);
        // Takes the first width that is not exceeded by the height. Every try overwrites the tile
        // positions, so those of the last one count.
        if (size.height > 0 && size.height <= width) break;
    }
    if (size.height == 0) Place{name}.Fail("the frames do not fit a picture of 4096x4096");
    Bitmap atlas(size.width, size.height);
    for (const Tile* tile : order) {
        const Bitmap& from = tile->bitmap;
        for (int y = -kBorder; y < from.height + kBorder; ++y) {
            for (int x = -kBorder; x < from.width + kBorder; ++x) {
                // Clamping makes row or column -1 repeat 0, and the one past the end repeat the
                // last.
                atlas.At(tile->x + x, tile->y + y) =
                    from.At(std::clamp(x, 0, from.width - 1), std::clamp(y, 0, from.height - 1));
            }
        }
    }
    return atlas;
}

}  // namespace

std::vector<std::string> BuildSheet(const std::vector<FrameTable>& tables) {
    std::vector<Tile> tiles;
    std::vector<std::vector<Entry>> entries;
    for (const FrameTable& table : tables) {
        std::vector<Entry>& list = entries.emplace_back();
        for (const Frame& frame : table.frames) {
            list.push_back(Render(frame, table.name + " frame " + std::to_string(list.size()), tiles));
        }
    }
    const Bitmap atlas = Assemble(tiles, tables.front().name);
    // A single frame without the flag, even an empty one, keeps the whole picture in full colour.
    const bool indexed = std::ranges::all_of(
        tables, [](const FrameTable& table) { return std::ranges::all_of(table.frames, &Frame::indexed); });
    std::vector<std::string> files{indexed ? ToIndexedPng(atlas) : atlas.ToPng()};
    for (const std::vector<Entry>& list : entries) {
        ByteWriter out(std::endian::big);
        out.Int16(static_cast<int>(list.size()));
        for (const Entry& entry : list) {
            const Tile& tile = tiles[entry.tile];
            out.Int8(0).Int16(tile.x).Int16(tile.y).Int16(tile.bitmap.width).Int16(tile.bitmap.height);
            out.Int16(entry.hotX).Int16(entry.hotY);
        }
        files.push_back(out.Bytes());
    }
    return files;
}

std::vector<CompiledFrame> ReadFrameTable(const std::string& path) {
    const std::string bytes = ReadFile(path);
    std::vector<CompiledFrame> frames;
    // Skips the count and goes by the file's length; an incomplete entry at the end is ignored.
    for (size_t at = 2; at + kEntrySize <= bytes.size(); at += kEntrySize) {
        const auto field = [&](size_t index) -> int {
            const size_t high = at + 1 + 2 * index;
            // The bytes go through uint8_t so that a negative char does not spill into the high
            // bits, and int16_t brings the sign back: FF FB is -5.
            return static_cast<int16_t>(static_cast<uint8_t>(bytes[high]) << 8 | static_cast<uint8_t>(bytes[high + 1]));
        };
        frames.push_back({{field(0), field(1), field(2), field(3)}, field(4), field(5)});
    }
    return frames;
}

}  // namespace pack
