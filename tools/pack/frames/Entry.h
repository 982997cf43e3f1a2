// One entry of a frame list: its size, where it lands, and its layers.
#pragma once

#include <map>

#include "pack/frames/Recipe.h"

namespace pack {

// What the lines above an entry have laid down.
struct ListState {
    const Pack& pack;
    Point origin{569, 320};                     // where the code draws the frames
    std::map<std::string, std::string> macros;  // by "define"
};

struct Variant {
    Language language = Language::kOnly;
    int step = 0;   // within the range
    int count = 1;  // of the range
    int index = 0;
};

// `text` is what follows the entry's name.
Frame BuildFrame(const ListState& state, const Place& place, std::string_view text, const Variant& variant);

}  // namespace pack
