#pragma once

#include <span>

namespace platform {

// A finger in design points, with the origin at the bottom left.
struct Touch {
    float x = 0;
    float y = 0;
    int id = 0;
};

// The one drawing node that the frame driver shows.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void RunFrame() = 0;
    virtual void OnTouchesBegan(std::span<const Touch> touches) = 0;
    virtual void OnTouchesMoved(std::span<const Touch> touches) = 0;
    virtual void OnTouchesEnded(std::span<const Touch> touches) = 0;
};

// The life of the application, as the frame driver reports it.
class Application {
public:
    virtual ~Application() = default;
    virtual bool OnLaunched() = 0;
    virtual void OnEnterBackground() = 0;
    virtual void OnEnterForeground() = 0;
};

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // The design space is stretched over the whole display.
    virtual void SetDesignSize(int width, int height) = 0;
    virtual void SetFrameInterval(double seconds) = 0;
    // From now on the screen gets every frame and touch; null shows nothing. Returns at once.
    virtual void Show(Screen* screen) = 0;
    // Ends the application after the current frame.
    virtual void End() = 0;
};

}  // namespace platform
