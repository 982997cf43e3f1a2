#pragma once

#include <memory>

#include "core/Settings.h"
#include "platform/FrameDriver.h"
#include "platform/Platform.h"

class MainFrame;

// The game moves in fixed steps, so many to a second.
inline constexpr int kFramesPerSecond = 30;

// The game, as a host sees it. One exists at a time; after it is destroyed another may be launched afresh.
class GameApp : public platform::Application {
public:
    GameApp(const Settings& settings, const platform::Services& services);
    ~GameApp() override;

    bool OnLaunched() override;
    void OnEnterBackground() override;
    void OnEnterForeground() override;

private:
    std::unique_ptr<MainFrame> mainFrame;
};
