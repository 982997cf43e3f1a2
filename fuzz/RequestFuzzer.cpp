// Requests to the local server, one a line, each the path and query of a command as the client posts it:
// "/cmd1002?user_seq=51". Every input starts on a copy of one database, seeded as the server seeds a new one, on a
// fixed clock and seed. Whatever the request, the answer is a JSON object.

#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "localserver/LocalServer.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kNow = 1747224000;  // 2025-05-14 12:00:00 UTC
constexpr std::uint32_t kSeed = 1;

// In memory where the system has such a folder.
fs::path Folder() {
    const fs::path shared = "/dev/shm";
    fs::path folder = (fs::is_directory(shared) ? shared : fs::temp_directory_path()) /
                      ("emberkeep-fuzz-" + std::to_string(getpid()));
    fs::create_directories(folder);
    return folder;
}

const fs::path kFolder = Folder();
const fs::path kSeeded = kFolder / "seeded.db";
const fs::path kDatabase = kFolder / "requests.db";

localserver::Options ServerOptions(const fs::path& database) {
    return {
        .database = database, .clock = [] { return kNow; }, .seed = kSeed, .cheapHashing = true, .flushToDisk = false};
}

bool IsJsonObject(const std::string& text) {
    Json::Value root;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), &root, nullptr) && root.isObject();
}

void RemoveFolder() {
    std::error_code error;
    fs::remove_all(kFolder, error);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    if (!localserver::LocalServer(ServerOptions(kSeeded)).Open()) std::abort();
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* ending : {"-wal", "-shm"}) fs::remove(fs::path(kDatabase).concat(ending));
    fs::copy_file(kSeeded, kDatabase, fs::copy_options::overwrite_existing);
    localserver::LocalServer server(ServerOptions(kDatabase));
    if (!server.Open()) std::abort();

    for (std::string_view rest(reinterpret_cast<const char*>(data), size); !rest.empty();) {
        const size_t lineEnd = std::min(rest.find('\n'), rest.size());
        if (!IsJsonObject(server.Handle(rest.substr(0, lineEnd)))) std::abort();
        rest.remove_prefix(std::min(lineEnd + 1, rest.size()));
    }
    return 0;
}
