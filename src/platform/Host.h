#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What the core asks of the host application. A host overrides what it offers; the rest is skipped.
// The host answers through core/HostCalls.h, between frames.
class Host {
public:
    static constexpr int kSignedIn = 1;  // answers of ReadyGoogle
    static constexpr int kSignInFailed = 3;

    virtual ~Host() = default;

    virtual std::string PhoneInfo() { return {}; }  // the country code
    virtual bool OffersSignIn() { return false; }   // whether googleConnect does anything
    virtual void googleConnect() {}
    virtual std::optional<int> ReadyGoogle() { return std::nullopt; }
    virtual void ShowToast(std::string_view /*text*/) {}
    virtual void OpenSite(std::string_view /*address*/) {}
    virtual void PlayUnityAd() {}
    virtual void SetAdMob(int /*command*/) {}
    virtual void vibrate() {}
    virtual void sendFrame(int /*rate*/) {}
    virtual void ExitGame(int /*code*/) {}
    virtual void CreateDialog(int /*kind*/, std::string_view /*title*/, std::string_view /*text*/) {}
    virtual void ShowShare(std::string_view /*text*/) {}
    virtual int InstallCheck(int /*application*/) { return 0; }
    virtual void LoadUserInfo() {}
};

}  // namespace platform
