#pragma once

#include <string_view>

// What the host application may tell or ask the core: on the main thread, between frames. Before the launch and
// after the end each is harmless.
namespace host {

int BackKey();
int GetProcState();
void SendGooglInfo(std::string_view accountId, std::string_view displayName);
void SendConnectError();
void nativeNotifyFinish();
void setpause();
void startAD();
void endAD();
void SkippAd();
void DialogMess(int answer);
void SetLoadBanner(int loaded);
void FinishGame();
void SendEnterUserNick(std::string_view nickname);

}  // namespace host
