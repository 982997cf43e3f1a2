#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace platform::sdl {

// A window and its OpenGL ES 2.0 context, which is current while the window lives.
class Window {
public:
    // Null on failure; Error() then says why.
    static std::unique_ptr<Window> Open(const char* title, int width, int height);
    // Makes a context that needs no display, once: it stays current, and its driver loaded, until the process ends.
    static bool OpenOffscreen();
    static std::string Error();

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* Handle() const { return window; }

private:
    static std::unique_ptr<Window> Create(const char* title, int width, int height, unsigned flags);

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace platform::sdl
