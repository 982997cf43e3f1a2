/*
 * Writes output files whole and keeps the results of earlier jobs in a cache. CacheEntry names its
 * file after a digest of the key, and Store and Load share one simple format of sizes and bytes.
 */
#include "pack/Files.h"

#include <glib.h>

#include <charconv>
#include <filesystem>

#include "pack/Source.h"
#include "platform/Owned.h"

namespace pack {

void WriteFile(const std::string& path, const std::string& bytes) {
    // A folder that cannot be made shows up as a failed write just below.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT, 0666,
                                  nullptr)) {
        Place{path}.Fail("cannot be written");
    }
}

bool WriteIfChanged(const std::string& path, const std::string& bytes) {
    std::error_code missing;
    // A missing file gives the largest possible size, which does not match, so it is never read.
    // Comparing sizes first also spares reading most changed files.
    if (std::filesystem::file_size(path, missing) == bytes.size() && ReadFile(path) == bytes) return false;
    WriteFile(path, bytes);
    return true;
}

CacheEntry::CacheEntry(const std::string& folder, const std::string& key) {
    const platform::Owned<gchar, g_free> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, key.data(), std::ssize(key)));
    path = folder + "/" + digest.get();
}

// Each file is its size in decimal, a line break and its bytes.
std::vector<std::string> CacheEntry::Load() const {
    if (!std::filesystem::exists(path)) return {};
    const std::string stored = ReadFile(path);
    std::vector<std::string> files;
    for (std::string_view rest = stored; !rest.empty();) {
        size_t size = 0;
        const size_t start = std::from_chars(rest.data(), rest.data() + rest.size(), size).ptr - rest.data() + 1;
        // Refuses an entry without digits or with fewer bytes than it promises. For "3\nabc" start
        // is 2, and the three bytes after it are the file.
        if (start == 1 || start > rest.size() || size > rest.size() - start) return {};
        files.emplace_back(rest.substr(start, size));
        rest.remove_prefix(start + size);
    }
    return files;
}

void CacheEntry::Store(const std::vector<std::string>& files) const {
    std::string stored;
    for (const std::string& file : files) stored += std::to_string(file.size()) + "\n" + file;
    WriteFile(path, stored);
}

}  // namespace pack
