#pragma once

#include "platform/Host.h"

namespace platform::jni {

// The host that is a Java application. Its class emberkeep.host.GameActivity has the static methods that these
// operations call, and declares the native methods; SendConnectError is declared on emberkeep.host.SignIn.
// A static method that is missing, or that throws, is skipped.
class JavaHost : public Host {
public:
    // Java may call the native methods on any thread. They wait until the frame loop calls this, between frames.
    static void DeliverCalls();

    std::string PhoneInfo() override;
    bool OffersSignIn() override;
    void googleConnect() override;
    std::optional<int> ReadyGoogle() override;
    void ShowToast(std::string_view text) override;
    void OpenSite(std::string_view address) override;
    void PlayUnityAd() override;
    void SetAdMob(int command) override;
    void vibrate() override;
    void sendFrame(int rate) override;
    void ExitGame(int code) override;
    void CreateDialog(int kind, std::string_view title, std::string_view text) override;
    void ShowShare(std::string_view text) override;
    int InstallCheck(int application) override;
    void LoadUserInfo() override;
};

}  // namespace platform::jni
