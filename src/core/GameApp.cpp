/*
 * Ties the game's life to the host's: construction prepares globals and services, launching builds
 * and shows the main frame, and destruction undoes this in reverse. The background and foreground
 * calls do nothing until the frame exists.
 */
#include "core/GameApp.h"

#include "core/Globals.h"
#include "core/MainFrame.h"
#include "core/Process.h"
#include "core/Util.h"
#include "platform/Audio.h"
#include "toolkit/BackBuffer.h"

DEFINE_GLOBAL(g_Settings);

namespace {
constexpr double kFrameInterval = 1.0 / kFramesPerSecond;
}

GameApp::GameApp(const Settings& settings, const platform::Services& services) {
    ResetGlobals();
    platform::Install(services);
    // g_Settings is itself a resettable global, so it is filled only after the reset.
    g_Settings = settings;
}

GameApp::~GameApp() {
    // The driver lets go of the frame before it is destroyed; globals and services outlast it, so
    // its destructor can still use them.
    platform::Get().frameDriver->Show(nullptr);
    mainFrame.reset();
    ResetGlobals();
    platform::Install({});
}

bool GameApp::OnLaunched() {
    platform::FrameDriver& driver = *platform::Get().frameDriver;
    driver.SetDesignSize(kScreenWidth, kScreenHeight);
    driver.SetFrameInterval(kFrameInterval);
    mainFrame = std::make_unique<MainFrame>();
    mainFrame->Initialize();
    driver.Show(mainFrame.get());
    return true;
}

void GameApp::OnEnterBackground() {
    if (!mainFrame) return;
    if (g_ProcState == PS_BATTLE) PostMess(SM_BACKGROUND);
    if (g_bSetImgBuffer != 0) {
        // The zero left here is what makes OnEnterForeground ask for a rebuild.
        g_bSetImgBuffer = 0;
        g_ImgBuffState = IB_LOST;
    }
    g_Util->SetPause();
}

void GameApp::OnEnterForeground() {
    if (!mainFrame) return;
    platform::Get().audio->ResumeMusic();
    g_Util->SetResume();
    if (g_bSetImgBuffer == 0) g_ImgBuffState = IB_REBUILD;
}
