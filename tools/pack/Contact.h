#pragma once

#include <string>

#include "pack/Pack.h"

namespace pack {

// A labelled overview of compiled art: every frame of the sheet `name`, or else every picture (and the first frame of
// every sheet) whose packaged name matches it. `name` may be a folder, the start of a name, or hold '*' and '?'.
Bitmap ContactSheet(const Pack& pack, const std::string& assets, const std::string& name);

}  // namespace pack
