#pragma once

#include <string_view>

namespace Json {
class Value;
}

// False for anything but a JSON object.
bool ParseJsonObject(std::string_view text, Json::Value& root);
