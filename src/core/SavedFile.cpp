/*
 * Reads and writes files of the platform's writable directory with plain system calls. OpenFile
 * owns one descriptor and closes it at the end of its scope. A failed open is not reported at
 * once: it shows up as a failed read or Write.
 */
#include "core/SavedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace {

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (handle >= 0) close(handle);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(handle, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        // With no bytes the loop is skipped, so a failed open is caught here.
        return handle >= 0;
    }

    const int handle;
};

}  // namespace

std::string SavedFilePath(std::string_view name) { return platform::Get().files->WritableDirectory().append(name); }

std::optional<platform::Bytes> ReadSavedFile(std::string_view name) {
    const OpenFile file(SavedFilePath(name), O_RDONLY);
    platform::Bytes bytes;
    std::array<uint8_t, 4096> block{};
    while (true) {
        const ssize_t count = read(file.handle, block.data(), block.size());
        // An empty file gives empty bytes; a missing one fails in read and gives nullopt.
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    }
}

bool ReplaceSavedFile(std::string_view name, std::string_view bytes) {
    const std::string path = SavedFilePath(name);
    const std::string draftPath = path + ".new";
    // O_EXCL refuses an existing file, so a draft left by a crash has to go first.
    unlink(draftPath.c_str());
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    // fsync comes before rename, or the name could point at data that had not reached the disk.
    if (draft.Write(bytes) && fsync(draft.handle) == 0 && std::rename(draftPath.c_str(), path.c_str()) == 0)
        return true;
    unlink(draftPath.c_str());
    return false;
}

void AppendToSavedFile(std::string_view name, std::string_view bytes) {
    OpenFile(SavedFilePath(name), O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

void RemoveSavedFile(std::string_view name) { unlink(SavedFilePath(name).c_str()); }
