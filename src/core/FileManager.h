#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Text.h"

enum GameOption { OPTION_MUSIC = 0, OPTION_EFFECTS = 1, OPTION_VIBRATION = 2 };

extern std::array<uint8_t, 3> g_GameOption;
extern uint8_t g_AutoReplay;  // a won campaign battle starts again by itself
extern FixedText<100> tmpLoadId;

inline constexpr char kNoticeFile[] = "notice.png";

// The only code that writes files. A file that cannot be written is silently left as it was.
class CFileManager {
public:
    // "gamedata": the three options and auto replay.
    void LoadData();
    void SaveData();

    // "info": the login key, read into g_GoogleId. LoadID answers 1 when there is one.
    int LoadID();
    void SaveID(std::string_view key);
    int LoadTestID();

    // "log.txt"
    void SaveLog(std::string_view line);
    void LoadLog() {}
    void DeleteSaveFile();

    // Fetches an http or https address into the writable directory, blocking. 1 on success; else 0 and no file.
    int DownloadUrl(std::string_view url, std::string_view name);
};

extern std::unique_ptr<CFileManager> g_FileManager;
