// A sprite sheet: one picture, and frame tables that cut it up.
#pragma once

#include <string>
#include <vector>

#include "pack/Bitmap.h"

namespace pack {

// A default Frame is an empty one: it keeps its index and draws nothing.
struct Frame {
    std::string svg;  // bare elements in pixels from the top left corner, or a whole document ("<svg xmlns=...")
    int width = 0, height = 0;
    int hotX = 0, hotY = 0;  // the point of the frame that lands where it is drawn; may lie outside it
    bool trim = false;       // cut down to its ink; it still lands in the same place
    std::string name;        // for contact sheets
    std::string origin;      // "file:line", for mistakes in the SVG
    bool indexed = false;    // 256 colours will do; holds when every frame of the picture says so
};

struct FrameTable {
    std::string name;  // packaged name, without ".ani"
    std::vector<Frame> frames;
};

// The bytes of the picture, then those of each table.
std::vector<std::string> BuildSheet(const std::vector<FrameTable>& tables);

struct CompiledFrame {
    Rect area;
    int hotX = 0, hotY = 0;
};
std::vector<CompiledFrame> ReadFrameTable(const std::string& path);

}  // namespace pack
