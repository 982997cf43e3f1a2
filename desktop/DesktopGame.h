#pragma once

#include <bitset>

#include "core/GameApp.h"
#include "desktop/DesktopHost.h"
#include "desktop/EntryView.h"
#include "desktop/Options.h"
#include "platform/Clocks.h"
#include "platform/DirectoryFiles.h"
#include "platform/curl/CurlHttpClient.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/MixerAudio.h"
#include "platform/sdl/TouchInput.h"

namespace desktop {

// The game in a window.
class DesktopGame : private platform::Logger {
public:
    DesktopGame(const Options& options, platform::sdl::Window& window);

    // Returns when the window is closed or the game ends itself.
    void Run();

private:
    void RunFrame();
    void OnEvent(const SDL_Event& event);
    void OnKeyboardEvent(const SDL_Event& event);
    void OnTouch(const platform::sdl::TouchEvent& event);
    void SetInBackground(bool background);
    void FollowTextEntry();
    platform::Vec2 WindowSize() const;
    void Write(std::string_view line) override;

    platform::sdl::Window& window;
    platform::SystemClock clock;
    platform::SeededRandom random;
    platform::DirectoryFiles files;
    platform::sdl::GlRenderer renderer;
    platform::sdl::MixerAudio audio;
    platform::sdl::TouchInput touchInput;
    platform::CurlHttpClient http;
    platform::FrameStepper stepper;
    EntryView entry;
    DesktopHost host;
    GameApp app;                                                       // last, so that it ends before its services
    std::bitset<platform::sdl::TouchInput::kMostTouches> gameTouches;  // by id: the game saw it begin
    bool inBackground = false;
};

}  // namespace desktop
