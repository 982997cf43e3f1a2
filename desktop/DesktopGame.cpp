/*
 * Runs the game in an SDL window. Each turn of Run takes in the waiting events and then runs a
 * frame: network answers and host calls first, then the game's step, then the host's layers drawn
 * over its picture. In the background it sleeps until an event comes and runs no frame. The app
 * holds pointers to the other members, which therefore have to be built before it and outlive it.
 */
#include "desktop/DesktopGame.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "core/HostCalls.h"

namespace desktop {
namespace {

using platform::TouchPhase;
using Time = std::chrono::steady_clock;

constexpr platform::Vec2 kDesignSize{kScreenWidth, kScreenHeight};

}  // namespace

DesktopGame::DesktopGame(const Options& options, platform::sdl::Window& window)
    : window(window),
      random(std::random_device()()),
      files(options.assets, options.data),
      renderer(files, kDesignSize, &window),
      touchInput(kDesignSize),
      host(options.country, options.account),
      app(options.settings, {&stepper, &renderer, &audio, &entry, &files, &http, &host, &clock, &random, this}) {}

void DesktopGame::Run() {
    app.OnLaunched();
    const auto interval = std::chrono::round<Time::duration>(std::chrono::duration<double>(stepper.FrameInterval()));
    // `due` is a point in time, not a length of pause, so the time that a frame takes shortens the
    // sleep after it.
    for (Time::time_point due = Time::now(); !stepper.HasEnded(); std::this_thread::sleep_until(due)) {
        // Given nullptr, SDL leaves the event in the queue, and the loop below still receives it.
        if (inBackground) SDL_WaitEvent(nullptr);
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) OnEvent(event);
        if (!inBackground) RunFrame();
        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + interval, Time::now());
    }
}

void DesktopGame::RunFrame() {
    http.Deliver();
    host.BetweenFrames();
    renderer.BeginFrame();
    stepper.RunFrame();
    // Follows the step, in which the game may have opened or closed the entry.
    FollowTextEntry();
    if (renderer.Blits() == 0) return;  // the last picture stays, rather than a black flash

    Canvas canvas(renderer);
    // A scissor left over from the game's drawing would cut off the host's layers.
    canvas.EndClip();
    entry.Draw(canvas);
    host.Draw(canvas);
    renderer.Present();
}

void DesktopGame::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return stepper.End();
        case SDL_KEYDOWN:
        case SDL_TEXTEDITING:
        case SDL_TEXTINPUT: return OnKeyboardEvent(event);
        case SDL_WINDOWEVENT:
            // Any window event leads here and the window's flags give the answer, so repeats are
            // common; SetInBackground ignores them.
            return SetInBackground((SDL_GetWindowFlags(window.Handle()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) !=
                                   0);
        default:
            if (const auto touch = touchInput.Translate(event, WindowSize())) OnTouch(*touch);
    }
}

void DesktopGame::OnKeyboardEvent(const SDL_Event& event) {
    // An open entry takes every key, Escape included. Otherwise only a fresh press of Escape
    // counts: it skips the card if one shows, or else goes to the game as the back key.
    if (entry.IsEditing()) return entry.OnKeyboardEvent(event);
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0 || event.key.keysym.sym != SDLK_ESCAPE) return;
    if (host.adCard.IsShowing()) return host.adCard.Skip();
    host::BackKey();
}

// A touch belongs, from its beginning to its end, either to what the host shows or to the game.
void DesktopGame::OnTouch(const platform::sdl::TouchEvent& event) {
    const platform::Touch& touch = event.touch;
    if (event.phase == TouchPhase::Began) {
        const Point at{static_cast<int>(touch.x), static_cast<int>(kDesignSize.y - touch.y)};
        // Settled before the card sees the touch: a touch that skips the card hides it, and would
        // then pass for the game's. While the card shows, the entry is not asked.
        gameTouches[touch.id] = !host.adCard.IsShowing() && !entry.OnTouchDown(at);
        host.adCard.OnTouchDown(at);
    }
    if (gameTouches[touch.id]) stepper.AddTouch(event.phase, touch);
}

void DesktopGame::SetInBackground(bool background) {
    if (background == inBackground) return;
    inBackground = background;
    if (background) return app.OnEnterBackground();
    app.OnEnterForeground();
    if (host.adCard.IsShowing()) host::setpause();
}

// The input method runs only while the entry is open, and shows its candidates beside the field.
void DesktopGame::FollowTextEntry() {
    // Acts only when SDL and the entry disagree, hence once for each opening or closing.
    if (entry.IsEditing() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!entry.IsEditing()) return SDL_StopTextInput();

    const platform::Vec2 size = WindowSize();
    // From design space to window coordinates: in a window twice the design width, x 201 becomes
    // 402.
    const auto across = [&](int x) { return x * static_cast<int>(size.x) / kScreenWidth; };
    const auto down = [&](int y) { return y * static_cast<int>(size.y) / kScreenHeight; };
    constexpr Rect kField = EntryView::kField;
    const SDL_Rect field{across(kField.x), down(kField.y), across(kField.width), down(kField.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&field);
}

platform::Vec2 DesktopGame::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.Handle(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void DesktopGame::Write(std::string_view line) { std::clog << line << '\n'; }

}  // namespace desktop
