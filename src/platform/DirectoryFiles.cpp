/*
 * Serves packaged files from a folder on disk. Names pass through StaysInside before they are
 * joined to the asset folder, and a refused name becomes an empty path, which ReadPackaged then
 * reports as missing.
 */
#include "platform/DirectoryFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

std::string WithFinalSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

bool StaysInside(std::string_view name) {
    // System file calls would end the path at a NUL.
    if (name.find('\0') != std::string_view::npos) return false;
    const std::filesystem::path path(name);
    // Compares whole path components: "a..b" passes, while "a/../b" is refused although it leads
    // back inside.
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

DirectoryFiles::DirectoryFiles(std::string assetFolder, std::string dataFolder)
    : assets(WithFinalSlash(std::move(assetFolder))), data(WithFinalSlash(std::move(dataFolder))) {}

void DirectoryFiles::SetDataFolder(std::string folder) { data = WithFinalSlash(std::move(folder)); }

std::string DirectoryFiles::FullPath(std::string_view name) {
    return StaysInside(name) ? assets + std::string(name) : std::string();
}

std::optional<Bytes> DirectoryFiles::ReadPackaged(std::string_view name) {
    const std::string path = DirectoryFiles::FullPath(name);
    std::error_code error;
    // The error_code form reports a missing file without throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    // A file that yields fewer bytes than its size counts as missing.
    if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

}  // namespace platform
