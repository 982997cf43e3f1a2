#include "platform/jni/JavaHost.h"

#include "platform/jni/StaticMethod.h"

namespace platform::jni {

std::string JavaHost::PhoneInfo() { return StaticMethod("PhoneInfo", "()[B").CallForText(); }
// Only looks the method up, without calling it; the signature must stay the same as in
// googleConnect.
bool JavaHost::OffersSignIn() { return StaticMethod("googleConnect", "()V").Exists(); }
void JavaHost::googleConnect() { StaticMethod("googleConnect", "()V").Call(); }
std::optional<int> JavaHost::ReadyGoogle() { return StaticMethod("ReadyGoogle", "()I").CallForInt(); }
void JavaHost::ShowToast(std::string_view text) { StaticMethod("ShowToast", "([B)V").Call(text); }
void JavaHost::OpenSite(std::string_view address) { StaticMethod("OpenSite", "([B)V").Call(address); }
void JavaHost::PlayUnityAd() { StaticMethod("PlayUnityAd", "()V").Call(); }
void JavaHost::SetAdMob(int command) { StaticMethod("SetAdMob", "(I)V").Call(command); }
void JavaHost::vibrate() { StaticMethod("vibrate", "()V").Call(); }
void JavaHost::sendFrame(int rate) { StaticMethod("sendFrame", "(I)V").Call(rate); }
void JavaHost::ExitGame(int code) { StaticMethod("ExitGame", "(I)V").Call(code); }
void JavaHost::ShowShare(std::string_view text) { StaticMethod("ShowShare", "([B)V").Call(text); }
void JavaHost::LoadUserInfo() { StaticMethod("LoadUserInfo", "()V").Call(); }

void JavaHost::CreateDialog(int kind, std::string_view title, std::string_view text) {
    StaticMethod("CreateDialog", "(I[B[B)V").Call(kind, title, text);
}

int JavaHost::InstallCheck(int application) {
    // A method that is missing or throws counts as 0.
    return StaticMethod("InstallCheck", "(I)I").CallForInt(application).value_or(0);
}

}  // namespace platform::jni
