// The compiler's output and its cache. Several compilers may share a cache: files appear whole or not at all.
#pragma once

#include <string>
#include <vector>

namespace pack {

void WriteFile(const std::string& path, const std::string& bytes);
// Answers whether the file had to be written.
bool WriteIfChanged(const std::string& path, const std::string& bytes);

// The files that one job made, stored under the digest of everything that went into them.
class CacheEntry {
public:
    CacheEntry(const std::string& folder, const std::string& key);

    std::vector<std::string> Load() const;  // none when absent or damaged
    void Store(const std::vector<std::string>& files) const;

private:
    std::string path;
};

}  // namespace pack
