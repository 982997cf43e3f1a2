#pragma once

#include "desktop/AdCard.h"
#include "platform/Host.h"

namespace desktop {

// What a phone's host application offers the core, as far as a desktop can.
class DesktopHost : public platform::Host {
public:
    // Without an account, one is made up at the first sign-in and kept in the data folder.
    DesktopHost(std::string country, std::string account);

    std::string PhoneInfo() override { return country; }
    bool OffersSignIn() override { return true; }
    void googleConnect() override { signingIn = true; }
    std::optional<int> ReadyGoogle() override { return signedIn ? kSignedIn : kSignInFailed; }
    void ShowToast(std::string_view text) override;
    void OpenSite(std::string_view address) override;
    void PlayUnityAd() override { adCard.Request(); }

    // Makes the calls into the core that are due.
    void BetweenFrames();
    void Draw(Canvas& canvas);

    AdCard adCard;

private:
    void SignIn();

    std::string country;
    std::string account;
    bool signingIn = false;
    bool signedIn = false;
    std::string toast;
    int toastFrames = 0;
};

}  // namespace desktop
