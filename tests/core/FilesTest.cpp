/*
 * Checks the packaged-file reader, the saved options and login key, and the downloader by the
 * values they return and the bytes they leave behind. The tests plant a file, call the game's own
 * code and read the result back, with Saved for the files on disk. The download test serves its
 * own pictures from a local HTTP server on a second thread.
 */
#include <httplib.h>

#include <filesystem>
#include <thread>

#include "core/DataFile.h"
#include "core/FileManager.h"
#include "core/SavedFile.h"
#include "server/Account.h"
#include "support/GameFixture.h"

namespace {

using namespace std::string_literals;
using Files = GameTest;

// An absent file gives nullopt, so a test can tell it from one that is there but empty.
std::optional<std::string> Saved(std::string_view name) {
    const auto bytes = ReadSavedFile(name);
    return bytes ? std::optional(std::string(bytes->begin(), bytes->end())) : std::nullopt;
}

TEST_F(Files, ThePackagedReaderKnowsBothByteOrdersAndStopsAtTheEnd) {
    files.Put("a.bin", "\x12\x34\xFF\x01\x02");
    DataFileCtrl file;
    ASSERT_EQ(file.OpenReverseEndian("a.bin"), 1);
    EXPECT_EQ(file.ReadShort(), 0x1234);
    ASSERT_EQ(file.Open("a.bin"), 1);
    EXPECT_EQ(file.ReadShort(), 0x3412);
    EXPECT_EQ(file.ReadByte(), 255);
    // Just 01 02 are left, so the upper two bytes count as zero: 0x0201. The next read finds
    // nothing and gives 0.
    EXPECT_EQ(file.ReadInt(), 0x0201);
    EXPECT_EQ(file.ReadInt(), 0);
    EXPECT_EQ(file.Open("missing.bin"), 0);
    EXPECT_EQ(file.ReadText(10), "");
}

TEST_F(Files, TheOptionsSurviveARelaunchAndAShortFileFillsWhatItHolds) {
    g_GameOption = {0, 1, 0};
    g_AutoReplay = 1;
    g_FileManager->SaveData();
    EXPECT_EQ(Saved("gamedata"), "\0\1\0\1"s);
    Relaunch();
    EXPECT_THAT(g_GameOption, testing::ElementsAre(0, 1, 0));
    EXPECT_EQ(g_AutoReplay, 1);

    // One byte sets the first option. The third goes from 0 to 1, which shows that the rest take
    // their defaults and keep nothing from the earlier run.
    ReplaceSavedFile("gamedata", "\0"s);
    Relaunch();
    EXPECT_THAT(g_GameOption, testing::ElementsAre(0, 1, 1));
    EXPECT_EQ(g_AutoReplay, 0);
}

TEST_F(Files, TheLoginKeyIsItsOwnersAlone) {
    using std::filesystem::perms;
    EXPECT_EQ(g_FileManager->LoadID(), 0);
    g_FileManager->SaveID("key");
    // The key follows its length, four bytes with the lowest first, and has no terminator.
    EXPECT_EQ(Saved("info"), "\3\0\0\0key"s);
    EXPECT_EQ(std::filesystem::status(SavedFilePath("info")).permissions(), perms::owner_read | perms::owner_write);
    g_GoogleId = "a longer old key";
    EXPECT_EQ(g_FileManager->LoadID(), 1);
    EXPECT_EQ(g_GoogleId.view(), "key");
}

TEST_F(Files, ADamagedLoginKeyCountsAsAbsent) {
    // The last case is whole, with length 0x64 and 100 bytes, so it is refused for its size alone.
    for (const std::string& bytes :
         {""s, "\3\0"s, "\0\0\0\0"s, "\5\0\0\0key"s, "\xFF\xFF\xFF\xFFkey"s, "\x64\0\0\0"s + std::string(100, 'k')}) {
        ReplaceSavedFile("info", bytes);
        EXPECT_EQ(g_FileManager->LoadID(), 0) << testing::PrintToString(bytes);
    }
}

TEST_F(Files, AFailedDownloadSaysSoAndLeavesNoFile) {
    ReplaceSavedFile("secret", "private");
    const std::string localFile = "file://" + SavedFilePath("secret");
    httplib::Server server;
    server.Get("/ok", [](const auto&, auto& response) { response.set_content("picture", "image/png"); });
    server.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/ok"); });
    server.Get("/escape", [&](const auto&, auto& response) { response.set_redirect(localFile); });
    const std::string base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    const std::jthread listener([&] { server.listen_after_bind(); });

    for (const std::string& url : {base + "/absent", base + "/escape", localFile, "http://127.0.0.1:1/"s, ""s}) {
        // A good download goes first in each round, so the failed one has an old picture to
        // remove.
        EXPECT_EQ(g_FileManager->DownloadUrl(base + "/moved", kNoticeFile), 1);
        EXPECT_EQ(Saved(kNoticeFile), "picture");
        EXPECT_EQ(g_FileManager->DownloadUrl(url, kNoticeFile), 0) << url;
        EXPECT_EQ(Saved(kNoticeFile), std::nullopt) << url;
    }
    // The listener's destructor joins its thread, which would wait forever if the server were
    // still listening.
    server.stop();
}

}  // namespace
