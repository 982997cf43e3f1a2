#pragma once

#include <string_view>

namespace platform {

inline constexpr char32_t kBadCharacter = 0xFFFD;

// Takes the first character off a text that is not empty. A broken sequence gives kBadCharacter.
char32_t TakeCharacter(std::string_view& text);
size_t CountCharacters(std::string_view text);

}  // namespace platform
