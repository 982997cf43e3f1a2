// Which folder may include what. Only the platform pieces and the desktop host speak to SDL, GL or a Java VM; the core
// knows nothing of its hosts, its tools or the local server; and the local server shares no code with the client, so
// that a fault in the protocol cannot hide on both sides of it at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource{SOURCE_DIR};

bool IsCode(const fs::path& file) { return file.extension() == ".cpp" || file.extension() == ".h"; }

// Every code file below a folder, less those below the folders left out.
std::vector<fs::path> CodeBelow(const fs::path& folder, const std::vector<fs::path>& leftOut = {}) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(kSource / folder); entry != fs::recursive_directory_iterator();
         ++entry) {
        if (entry->is_directory() && std::find(leftOut.begin(), leftOut.end(), entry->path()) != leftOut.end()) {
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && IsCode(entry->path())) {
            files.push_back(entry->path());
        }
    }
    return files;
}

std::vector<std::string> FoldersIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    }
    return names;
}

// "file:line: the include" for every include in the files that matches the pattern.
std::vector<std::string> IncludesMatching(const std::vector<fs::path>& files, const std::regex& pattern) {
    static const std::regex kInclude{R"(^\s*#\s*include\s*([<"][^>"]+[>"]))"};
    std::vector<std::string> found;
    for (const auto& file : files) {
        std::ifstream in{file};
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch include;
            if (std::regex_search(line, include, kInclude) && std::regex_search(include[1].str(), pattern)) {
                found.push_back(fs::relative(file, kSource).string() + ":" + std::to_string(number) + ": " +
                                include[1].str());
            }
        }
    }
    return found;
}

// An include of any of the named folders, as the include paths of this tree spell it.
std::regex AnyFolderOf(const std::vector<std::string>& folders) {
    std::string alternatives;
    for (const auto& folder : folders) alternatives += (alternatives.empty() ? "" : "|") + folder;
    return std::regex{"^\"(" + alternatives + ")/"};
}

TEST(Includes, OnlyThePlatformPiecesAndTheDesktopHostIncludeSdlGlOrJni) {
    const std::regex kPlatformHeader{R"(^<(SDL|SDL2|GL|GLES\d?|EGL|KHR)[/_.]|^<jni(_md)?\.h>)"};
    std::vector<fs::path> platformPieces;
    for (const auto& piece : FoldersIn("src/platform")) platformPieces.push_back(kSource / "src/platform" / piece);

    for (const fs::path folder : {"src", "localserver", "tools"}) {
        EXPECT_EQ(IncludesMatching(CodeBelow(folder, platformPieces), kPlatformHeader), std::vector<std::string>{})
            << "below " << folder;
    }
}

TEST(Includes, TheCoreKnowsNothingOfItsHostsToolsOrTheLocalServer) {
    // The tools include each other by their own folders' names, such as "pack/...".
    std::vector<std::string> outside{"desktop", "localserver", "tools"};
    for (const auto& tool : FoldersIn("tools")) outside.push_back(tool);

    EXPECT_EQ(IncludesMatching(CodeBelow("src"), AnyFolderOf(outside)), std::vector<std::string>{});
}

TEST(Includes, TheLocalServerSharesNoCodeWithTheClient) {
    // Nor the frame names generated for the client.
    std::vector<std::string> client = FoldersIn("src");
    client.emplace_back("frames");

    EXPECT_EQ(IncludesMatching(CodeBelow("localserver"), AnyFolderOf(client)), std::vector<std::string>{});
}

}  // namespace
