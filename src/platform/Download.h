#pragma once

#include <optional>
#include <string>

namespace platform {

// GETs an http or https address, blocking for at most a minute. Nothing unless the whole body came with success.
std::optional<std::string> Download(const std::string& url);

}  // namespace platform
