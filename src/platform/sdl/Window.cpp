/*
 * Opens an SDL window with its OpenGL context, either for play or hidden for work without a
 * display. Both ways set their hints first, since SDL reads the driver hint while it starts, and
 * then go through Create. A failure leaves its reason in SDL's error for the caller to read.
 */
#include "platform/sdl/Window.h"

#include <SDL.h>

#include <algorithm>

namespace platform::sdl {
namespace {

constexpr int kSmallestFraction = 3;
constexpr double kMostOfDisplay = 0.9;

// Without a display SDL falls back on drivers that show nothing.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// Shrinks a window that would not fit on the desktop, keeping its shape.
void FitOnDisplay(SDL_Window* window, int width, int height) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || (width <= room.w && height <= room.h)) return;
    // A 2000 by 1000 window in a room of 1000 by 1000 takes the smaller of 0.45 and 0.9 and
    // becomes 900 by 450.
    const double scale = std::min(kMostOfDisplay * room.w / width, kMostOfDisplay * room.h / height);
    SDL_SetWindowSize(window, static_cast<int>(width * scale), static_cast<int>(height * scale));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

std::unique_ptr<Window> Window::Open(const char* title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Wayland cannot work without that folder, and would say so on the terminal.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,offscreen");
    auto opened = Create(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!opened) return nullptr;
    // An invisible driver is a failure unless the environment asked for it. The window goes before
    // the error is set, so that closing it cannot replace the message.
    if (ShowsNothing(SDL_GetCurrentVideoDriver()) && SDL_getenv(SDL_HINT_VIDEODRIVER) == nullptr) {
        opened.reset();
        SDL_SetError("no display was found");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(opened->window, width / kSmallestFraction, height / kSmallestFraction);
    FitOnDisplay(opened->window, width, height);
    SDL_GL_SetSwapInterval(0);  // the frame loop keeps the time
    return opened;
}

bool Window::OpenOffscreen() {
    // A failure is kept as well: later calls return false without another attempt.
    static const Window* const shared = [] {
        // Override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return Create("", 1, 1, SDL_WINDOW_HIDDEN).release();
    }();
    return shared != nullptr;
}

std::string Window::Error() { return SDL_GetError(); }

std::unique_ptr<Window> Window::Create(const char* title, int width, int height, unsigned flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    // Made only once the subsystem runs, because the destructor quits it and each quit must match
    // a start.
    auto made = std::make_unique<Window>();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    made->window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL);
    if (made->window != nullptr) made->context = SDL_GL_CreateContext(made->window);
    if (made->context != nullptr) return made;

    // The destructor calls SDL too and may change its error, so the reason is copied and put back.
    const std::string reason = Error();
    made.reset();
    SDL_SetError("%s", reason.c_str());
    return nullptr;
}

Window::~Window() {
    if (context != nullptr) SDL_GL_DeleteContext(context);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform::sdl
