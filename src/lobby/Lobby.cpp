#include "lobby/Lobby.h"

#include "lobby/WindowLink.h"
#include "lobby/base/WorldMap.h"
#include "toolkit/Paint.h"

CLobby::CLobby() { CreateWindows(); }
CLobby::~CLobby() = default;
void CLobby::Init() {}
void CLobby::Free() {}
void CLobby::Draw() {
    if (WindowLink* window = OpenLink()) window->Draw();
    DeleteCtrl();
}
void CLobby::Process() {
    if (WindowLink* window = OpenLink()) window->Process();
}
void CLobby::TouchIn(int x, int y, int) {
    if (WindowLink* window = OpenLink()) window->TouchIn(x, y);
}
void CLobby::TouchOut(int x, int y, int) {
    if (WindowLink* window = OpenLink()) window->TouchOut(x, y);
}
void CLobby::TouchMove(int x, int y, int) {
    if (WindowLink* window = OpenLink()) window->TouchMove(x, y);
}
int CLobby::SendMess(int type, int a, int, int) {
    if (type == SM_CONTROL) OfferToWindows([&](WindowLink& link) { return link.OnControl(*this, a); });
    return 0;
}
