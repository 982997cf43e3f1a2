/*
 * Keeps the options, the login key and a log in small saved files, and stores downloads beside
 * them. The options and the key pass between their files and globals: loading fills the globals,
 * saving rewrites the whole file. A missing options file leaves the globals as they are, and an
 * unusable login file leaves g_GoogleId alone.
 */
#include "core/FileManager.h"

#include "core/DataFile.h"
#include "core/Globals.h"
#include "core/SavedFile.h"
#include "platform/HttpClient.h"
#include "server/Account.h"

DEFINE_GLOBAL(g_FileManager);
DEFINE_GLOBAL(g_GameOption, 1, 1, 1);
DEFINE_GLOBAL(g_AutoReplay);
DEFINE_GLOBAL(tmpLoadId);

namespace {

constexpr char kOptionsFile[] = "gamedata";
constexpr char kLoginFile[] = "info";
constexpr char kLogFile[] = "log.txt";

// "info" is the key's length in 32 little-endian bits, then the key.
constexpr size_t kLengthBytes = 4;
constexpr size_t kMaxKeyBytes = 99;

}  // namespace

void CFileManager::LoadData() {
    const auto bytes = ReadSavedFile(kOptionsFile);
    if (!bytes) return;
    // A file shorter than the array sets only the options it holds; the rest keep their values.
    // Auto replay is the fourth byte and is read only if present.
    std::copy_n(bytes->begin(), std::min(bytes->size(), g_GameOption.size()), g_GameOption.begin());
    if (bytes->size() > g_GameOption.size()) g_AutoReplay = (*bytes)[g_GameOption.size()];
}

void CFileManager::SaveData() {
    ReplaceSavedFile(kOptionsFile,
                     std::string(g_GameOption.begin(), g_GameOption.end()) + static_cast<char>(g_AutoReplay));
}

int CFileManager::LoadID() {
    const auto bytes = ReadSavedFile(kLoginFile);
    if (!bytes || bytes->size() < kLengthBytes) return 0;
    size_t length = 0;
    for (size_t i = 0; i < kLengthBytes; ++i) length |= size_t{(*bytes)[i]} << 8 * i;
    // The size check above keeps this subtraction from wrapping below zero. A 9-byte file can hold
    // a key of at most 5 bytes, so a stored length of 6 is refused.
    if (length < 1 || length > kMaxKeyBytes || length > bytes->size() - kLengthBytes) return 0;
    g_GoogleId = std::string_view(reinterpret_cast<const char*>(bytes->data()) + kLengthBytes, length);
    return 1;
}

void CFileManager::SaveID(std::string_view key) {
    std::string bytes;
    // The cast keeps the low 8 bits of each shift: a 20-byte key starts with 14 00 00 00 in hex.
    // An empty key is written too, but LoadID answers 0 for it.
    for (size_t i = 0; i < kLengthBytes; ++i) bytes += static_cast<char>(key.size() >> 8 * i);
    ReplaceSavedFile(kLoginFile, bytes.append(key));
}

int CFileManager::LoadTestID() {
    DataFileCtrl file;
    file.Open("deviceID.txt");
    tmpLoadId = file.ReadText(file.GetSize());
    return 1;
}

void CFileManager::SaveLog(std::string_view line) { AppendToSavedFile(kLogFile, std::string(line) + '\n'); }

// Removes the log alone; options and login key stay.
void CFileManager::DeleteSaveFile() { RemoveSavedFile(kLogFile); }

int CFileManager::DownloadUrl(std::string_view url, std::string_view name) {
    const auto body = platform::Get().http->Download(std::string(url));
    // Either failure falls through to the removal, so a copy from an earlier download does not
    // survive a failed one.
    if (body && ReplaceSavedFile(name, *body)) return 1;
    RemoveSavedFile(name);
    return 0;
}
