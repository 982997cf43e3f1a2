/*
 * Lays compiled pictures out on one page, each with its label, for looking them over. ContactSheet
 * gathers cells either from the frames of one sheet or from the pictures whose names match, then
 * places them in rows from left to right. Labels and backdrops are collected as SVG during the
 * layout, because the page's height is known only at its end; the pictures are drawn over them
 * last.
 */
#include "pack/Contact.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "pack/Svg.h"

namespace pack {
namespace {

constexpr int kPageWidth = 1600;
constexpr int kLargestCell = 520;
constexpr int kGap = 8;
constexpr int kLabelHeight = 16;
const svg::TextStyle kLabelStyle{.size = 12, .outlineWidth = 0, .heavy = false, .align = svg::Align::kLeft};

struct Cell {
    std::string label;
    Bitmap bitmap;
    int x = 0, y = 0;

    // Shrinks large pictures and never enlarges small ones: 1040 by 260 gets 0.5 and shows as 520
    // by 130. The 1 in the list keeps an empty bitmap from dividing by zero.
    double Scale() const { return std::min(1.0, 1.0 * kLargestCell / std::max({bitmap.width, bitmap.height, 1})); }
};

std::vector<Cell> FrameCells(const Pack& pack, const std::string& assets, const std::string& name) {
    const SheetIndex& index = pack.Sheets().at(name);
    const Bitmap picture = Bitmap::FromPng(assets + "/" + index.picture + ".png");
    const std::vector<CompiledFrame> frames = ReadFrameTable(assets + "/" + name + ".ani");
    std::vector<Cell> cells;
    // The frame table and the name list are matched by position, as far as the shorter one goes.
    // Frames without an area are left out, but the labels keep the original numbering.
    for (size_t i = 0; i < std::min(frames.size(), index.frameNames.size()); ++i) {
        if (frames[i].area.width == 0) continue;
        cells.push_back({svg::Format("{} {}", i, index.frameNames[i]), picture.Cut(frames[i].area)});
    }
    return cells;
}

std::vector<Cell> PictureCells(const Pack& pack, const std::string& assets, const std::string& pattern) {
    std::vector<std::string> paths = ListFiles(assets, ".png");
    // Compares runs of digits as numbers, so walk2 comes before walk10.
    std::ranges::sort(paths, [](const auto& a, const auto& b) { return strverscmp(a.c_str(), b.c_str()) < 0; });
    std::vector<Cell> cells;
    for (const std::string& path : paths) {
        const std::string name = std::filesystem::path(path).lexically_relative(assets).replace_extension();
        // The added star makes a folder or the start of a name enough. Without flags, a star also
        // matches slashes and so reaches into subfolders.
        if (fnmatch((pattern + "*").c_str(), name.c_str(), 0) != 0) continue;
        if (!pack.Sheets().contains(name)) {
            cells.push_back({Stem(path), Bitmap::FromPng(path)});
        } else if (std::vector<Cell> frames = FrameCells(pack, assets, name); !frames.empty()) {
            // Only the first frame that has an area stands for a sheet here.
            cells.push_back({Stem(path), std::move(frames.front().bitmap)});
        }
    }
    return cells;
}

}  // namespace

Bitmap ContactSheet(const Pack& pack, const std::string& assets, const std::string& name) {
    std::vector<Cell> cells =
        pack.Sheets().contains(name) ? FrameCells(pack, assets, name) : PictureCells(pack, assets, name);
    if (cells.empty()) Place{name}.Fail("names no sheet and no pictures");

    std::string backdrop = "<rect width='100%' height='100%' fill='#4b5a66'/>";
    int x = kGap, y = kGap, bottom = 0;
    for (Cell& cell : cells) {
        const double width = cell.bitmap.width * cell.Scale(), height = cell.bitmap.height * cell.Scale();
        const int span = static_cast<int>(std::max(width, svg::TextWidth(cell.label, kLabelStyle))) + kGap;
        // A cell that would pass the right edge starts a new row at `bottom`, the lowest point
        // reached so far, so rows of unequal height do not overlap.
        if (x + span > kPageWidth) std::tie(x, y) = std::pair(kGap, bottom);
        cell.x = x;
        cell.y = y + kLabelHeight;
        backdrop += svg::Text(cell.label, x, y + kLabelHeight / 2.0, kLabelStyle);
        backdrop +=
            svg::Format("<rect x='{}' y='{}' width='{}' height='{}' fill='#6d7f8a'/>", x, cell.y, width, height);
        x += span;
        bottom = std::max(bottom, cell.y + static_cast<int>(height) + kGap);
    }
    Bitmap page(kPageWidth, bottom);
    page.DrawSvg(backdrop);
    for (const Cell& cell : cells) page.Draw(cell.bitmap, cell.x, cell.y, cell.Scale());
    return page;
}

}  // namespace pack
