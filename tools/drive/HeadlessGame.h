#pragma once

#include <chrono>

#include "core/GameApp.h"
#include "desktop/Options.h"
#include "drive/Devices.h"
#include "platform/FrameStepper.h"
#include "platform/HttpClient.h"
#include "platform/LineEditor.h"
#include "toolkit/Inspector.h"

namespace drive {

using desktop::Problem;

using ::kFramesPerSecond;
inline constexpr char kDefaultClock[] = "2025-05-14 12:00:00";

// An empty data folder means a temporary one.
struct Options : desktop::Options {
    uint32_t seed = 1;
    std::string clock = kDefaultClock;
    bool noGl = false;                 // refuses to rasterise
    bool rasteriseEveryFrame = false;  // for timing; otherwise only the frames that are looked at
};

// How long a frame took: the game's own work, then rasterising what it drew (zero when it was not).
struct FrameTime {
    std::chrono::nanoseconds game{};
    std::chrono::nanoseconds rasterise{};
};

struct Button {
    int id = 0;
    Rect area;
    bool enabled = true;

    Point Middle() const { return {area.x + area.width / 2, area.y + area.height / 2}; }
};

// The whole game without a window, stepped frame by frame on a virtual clock. A subclass gives it a network.
// The core is one to a process, so only one of these may be launched at a time.
class HeadlessGame : private Inspector {
public:
    explicit HeadlessGame(Options options);

    // Ends a running game first. The data folder, the clock and the devices carry over.
    void Launch();
    void Quit();
    // The game has asked to end.
    bool HasEnded() const { return stepper.HasEnded(); }

    void Wait(int frames = 1);
    // Every frame run since this object was made, across launches.
    int64_t Frames() const { return frameCount; }
    // Runs frames until `done`; false if `limit` frames were not enough.
    bool WaitUntil(const std::function<bool()>& done, int limit = 60 * kFramesPerSecond);
    void Skip(int64_t seconds);

    // One finger, in design space. Each reaches the game at once, as it would just before a frame.
    void TouchDown(Point at, int finger = 0);
    void TouchMove(Point at, int finger = 0);
    void TouchUp(Point at, int finger = 0);

    // Whole gestures, with the frames that a button under them needs to fire and its effect to be drawn.
    void Tap(Point at);
    void Drag(Point from, Point to);
    Problem Press(int id);
    // Replaces the open entry's text and ends the entry.
    Problem Type(std::string_view text);

    // The last frame
    const FrameTime& LastFrameTime() const { return lastFrameTime; }
    const std::vector<Button>& Buttons() const { return buttons; }
    const Button* FindButton(int id) const;
    bool ShowsText(std::string_view text) const { return renderer.text.find(text) != std::string::npos; }
    std::optional<platform::sdl::Image> Picture(Size pixels = {kScreenWidth, kScreenHeight});
    Problem Shot(const std::string& file);

    // What must never happen, each told once: a packaged file that cannot be opened, a frame past the end of a loaded
    // sheet, one touch-down that presses two buttons.
    std::vector<std::string> TakeFaults();

    Options options;
    TempFolder tempFolder;
    platform::SettableClock clock;
    ScriptedRandom random;
    WatchedFiles files;
    WatchedRenderer renderer;
    SilentAudio audio;
    ScriptedHost host;
    platform::LineEditor textBox;
    KeptLog log;
    std::unique_ptr<GameApp> app;

protected:
    virtual platform::HttpClient& Http() = 0;
    // Runs after every frame.
    virtual void FinishTransfers() = 0;
    // Forgets what has been drawn, as the start of a frame does.
    void BeginFrame();

private:
    void Touch(platform::TouchPhase phase, Point at, int finger);
    void Fault(std::string text);

    void ButtonDrawn(int id, const Rect& area, bool enabled) override { buttons.push_back({id, area, enabled}); }
    void ButtonPressed(int id) override { pressed.push_back(id); }
    void FrameMissing(int slot, int frame) override;

    platform::FrameStepper stepper;
    int64_t frameCount = 0;
    FrameTime lastFrameTime;
    std::vector<Button> buttons;
    std::vector<int> pressed;  // by the last touch-down
    std::set<std::string> knownFaults;
    std::vector<std::string> newFaults;
};

}  // namespace drive
