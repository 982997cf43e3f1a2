#pragma once

#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum ChatControl { UI_CHAT_CHANNEL = 678, UI_CHAT_SEND = 680, UI_CHAT_LIST = 681, UI_CHAT_CLOSE = 682 };

extern int32_t g_ChatTab;  // the channel that lines are sent to

// The chat log and its input line. A line appears only when the server has sent it back.
class CChatwindow {
public:
    CChatwindow();

    void Create(int mode);
    void Destroy();
    void Draw();
    void Process() { ui.Process(); }
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    int32_t isOpen = 0;

private:
    void FitList();

    CUICtrl ui;
};
