#pragma once

// Files of the writable directory, by their plain names.

#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"

std::string SavedFilePath(std::string_view name);
std::optional<platform::Bytes> ReadSavedFile(std::string_view name);
// Replaces the file whole or not at all, so that a crash cannot leave half of it. Only the owner can read it.
bool ReplaceSavedFile(std::string_view name, std::string_view bytes);
void AppendToSavedFile(std::string_view name, std::string_view bytes);
void RemoveSavedFile(std::string_view name);
