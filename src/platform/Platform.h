#pragma once

// What the core asks of the outside. A host implements these interfaces and hands them to GameApp.

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Audio;
class FrameDriver;
class Host;
class HttpClient;
class Renderer;
class TextBox;

using Bytes = std::vector<uint8_t>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t NowMs() = 0;  // since 1970
    virtual std::tm LocalTime() = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual int Next() = 0;  // 0 to 2,147,483,647, like the C library's rand()
};

class Files {
public:
    virtual ~Files() = default;
    // A whole read-only file of the package, or nothing when it is missing.
    virtual std::optional<Bytes> ReadPackaged(std::string_view name) = 0;
    // The name under which Audio finds a packaged file.
    virtual std::string FullPath(std::string_view name) = 0;
    // The folder for saved files, ending in "/".
    virtual std::string WritableDirectory() = 0;
};

class Logger {
public:
    virtual ~Logger() = default;
    virtual void Write(std::string_view line) = 0;
};

// Every member must be set, and must outlive the GameApp.
struct Services {
    FrameDriver* frameDriver = nullptr;
    Renderer* renderer = nullptr;
    Audio* audio = nullptr;
    TextBox* textBox = nullptr;
    Files* files = nullptr;
    HttpClient* http = nullptr;
    Host* host = nullptr;
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Logger* logger = nullptr;
};

void Install(const Services& services);
const Services& Get();

int Random();
void Log(std::string_view line);
void EndApplication();

}  // namespace platform
