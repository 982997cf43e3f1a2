#pragma once

#include <string>

#include "pack/Bitmap.h"

namespace pack {

// A PNG of the 256 colours that suit the bitmap best: about a third of the size, and as good for flat art.
std::string ToIndexedPng(const Bitmap& bitmap);

}  // namespace pack
