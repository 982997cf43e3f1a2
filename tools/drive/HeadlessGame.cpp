/*
 * Runs the game frame by frame on a virtual clock and turns gestures into touches spread over
 * frames. Wait is the one place where frames run: the host's due call, the game's step, the
 * network, then the clock. During a frame the game reports its buttons through Inspector, and
 * Press looks them up to aim its tap. Faults gather on the side until TakeFaults collects them.
 */
#include "drive/HeadlessGame.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace drive {
namespace {

constexpr int64_t kMsPerSecond = 1000;
// A button fires in the third frame after its release; one more shows what it did.
constexpr int kFramesAfterRelease = 4;
constexpr int kDragSteps = 10;
// A finger that rests before it lifts does not fling a list.
constexpr int kRestingMoves = 5;

// At 60 frames a second, frames 0 to 3 fall at 0, 16, 33 and 50 ms. Advancing by the differences
// keeps rounding from adding up.
int64_t MsAtFrame(int64_t frame) { return frame * kMsPerSecond / kFramesPerSecond; }

}  // namespace

HeadlessGame::HeadlessGame(Options given)
    : options(std::move(given)),
      random(options.seed),
      files(options.assets, options.data.empty() ? tempFolder.Path() : options.data),
      renderer(files, {kScreenWidth, kScreenHeight}) {
    // The files above already use the temporary folder; this makes the options name the same one.
    // Both rely on options and tempFolder being declared before files.
    if (options.data.empty()) options.data = tempFolder.Path();
    clock.SetLocalTime(options.clock);
    host.country = options.country;
    host.account = options.account.empty() ? "local-player" : options.account;
}

void HeadlessGame::Launch() {
    Quit();
    // Drops calls still due to the previous game, which would otherwise reach the new one.
    host.OnLaunch();
    app = std::make_unique<GameApp>(options.settings, platform::Services{&stepper, &renderer, &audio, &textBox, &files,
                                                                         &Http(), &host, &clock, &random, &log});
    g_Inspector = this;
    app->OnLaunched();
}

void HeadlessGame::Quit() {
    if (!app) return;
    // Cancelled while the app still stands, since the completions come from the game.
    Http().CancelAll();
    app.reset();
    textBox.Prepare({}, nullptr);
    audio.StopMusic();
    renderer.ClearScissor();
    // Otherwise Buttons and ShowsText would go on showing the ended game.
    BeginFrame();
}

void HeadlessGame::BeginFrame() {
    buttons.clear();
    renderer.text.clear();
    renderer.BeginFrame();
}

void HeadlessGame::Wait(int frames) {
    for (int i = 0; i < frames && app && !HasEnded(); ++i) {
        host.BetweenFrames();
        BeginFrame();
        const auto start = std::chrono::steady_clock::now();
        stepper.RunFrame();
        const auto drawn = std::chrono::steady_clock::now();
        if (options.rasteriseEveryFrame) renderer.Rasterise(kScreenWidth, kScreenHeight);
        lastFrameTime = {drawn - start, std::chrono::steady_clock::now() - drawn};
        // Done before the clock moves, so an answer arrives at the virtual time of the frame that
        // asked.
        FinishTransfers();
        clock.Advance(MsAtFrame(frameCount + 1) - MsAtFrame(frameCount));
        ++frameCount;
    }
}

bool HeadlessGame::WaitUntil(const std::function<bool()>& done, int limit) {
    // The test comes before each frame and once after the last: a limit of 3 allows three frames
    // and four tests. The limit also runs down after the game has ended, when Wait does nothing.
    for (; !done(); --limit) {
        if (limit <= 0) return false;
        Wait();
    }
    return true;
}

void HeadlessGame::Skip(int64_t seconds) { clock.Advance(seconds * kMsPerSecond); }

void HeadlessGame::Touch(platform::TouchPhase phase, Point at, int finger) {
    // Design space counts y from the top and the stepper from the bottom, so y 0 is sent as
    // kScreenHeight.
    stepper.AddTouch(phase, {static_cast<float>(at.x), kScreenHeight - static_cast<float>(at.y), finger});
    stepper.DeliverTouches();
}

void HeadlessGame::TouchDown(Point at, int finger) {
    // Filled again while the touch is delivered, and kept through the release so that Press can
    // read it.
    pressed.clear();
    Touch(platform::TouchPhase::Began, at, finger);
    if (pressed.size() < 2) return;
    std::string text = "a touch at " + std::to_string(at.x) + "," + std::to_string(at.y) + " pressed the buttons";
    for (const int id : pressed) text += " " + std::to_string(id);
    Fault(text);
}

void HeadlessGame::TouchMove(Point at, int finger) { Touch(platform::TouchPhase::Moved, at, finger); }

void HeadlessGame::TouchUp(Point at, int finger) { Touch(platform::TouchPhase::Ended, at, finger); }

void HeadlessGame::Tap(Point at) {
    TouchDown(at);
    Wait();
    TouchUp(at);
    Wait(kFramesAfterRelease);
}

void HeadlessGame::Drag(Point from, Point to) {
    TouchDown(from);
    Wait();
    for (int move = 1; move <= kDragSteps + kRestingMoves; ++move) {
        const int step = std::min(move, kDragSteps);
        // Multiplied before dividing, as 7 / 10 would lose a short drag altogether. From x 100 to
        // 200 the moves go to 110, 120 and on to 200, then stay there for the resting ones.
        TouchMove({from.x + (to.x - from.x) * step / kDragSteps, from.y + (to.y - from.y) * step / kDragSteps});
        Wait();
    }
    TouchUp(to);
    Wait(kFramesAfterRelease);
}

Problem HeadlessGame::Press(int id) {
    const Button* button = FindButton(id);
    if (button == nullptr) return "button " + std::to_string(id) + " is not on screen";
    // The middle is worked out before the tap's frames clear the button list; the pointer must not
    // be used after this.
    Tap(button->Middle());
    if (std::ranges::count(pressed, id) > 0) return {};
    return "button " + std::to_string(id) + " did not take the touch" +
           (pressed.empty() ? "" : "; button " + std::to_string(pressed.front()) + " did");
}

Problem HeadlessGame::Type(std::string_view text) {
    if (!textBox.IsEditing()) return "no text entry is open";
    textBox.Clear();
    textBox.Insert(text);
    textBox.Finish();
    Wait();
    return {};
}

const Button* HeadlessGame::FindButton(int id) const {
    // Buttons are listed as drawn, so the search from the back finds the one on top. The result
    // lasts until the next frame begins.
    const auto topmost = std::ranges::find(buttons.rbegin(), buttons.rend(), id, &Button::id);
    return topmost != buttons.rend() ? &*topmost : nullptr;
}

std::optional<platform::sdl::Image> HeadlessGame::Picture(Size pixels) {
    return options.noGl ? std::nullopt : renderer.Snapshot(pixels.width, pixels.height);
}

Problem HeadlessGame::Shot(const std::string& file) {
    // Checked here as well, because Picture gives nullopt both for this and for a missing context.
    if (options.noGl) return "there are no pictures with --no-gl";
    const auto picture = Picture();
    if (!picture) return "no OpenGL ES context: " + platform::sdl::Window::Error();
    return picture->SavePng(file) ? Problem() : "cannot write " + file;
}

void HeadlessGame::FrameMissing(int slot, int frame) {
    Fault("the sheet in slot " + std::to_string(slot) + " has no frame " + std::to_string(frame));
}

void HeadlessGame::Fault(std::string text) {
    // Known faults are never forgotten, so one that has been taken is not told again.
    if (knownFaults.insert(text).second) newFaults.push_back(std::move(text));
}

std::vector<std::string> HeadlessGame::TakeFaults() {
    for (const std::string& name : std::exchange(files.missing, {})) Fault("the packaged file " + name + " is missing");
    return std::exchange(newFaults, {});
}

}  // namespace drive
