#pragma once

#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum MailControl {
    UI_MAIL_CLOSE = 655,
    UI_MAIL_DELETE = 656,
    UI_MAIL_TAKE = 657,
    UI_MAIL_TAKE_ALL = 658,
    UI_MAIL_LIST = 659,
};

// The mailbox. The client adds a mail's reward itself, and then tells the server that it is taken.
class CMailWindow {
public:
    void Load();
    void Create(int /*mode*/) { selectedMail = 0; }
    void Destroy();
    void Draw();
    void Process() { ui.Process(); }
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y) { ui.TouchMove(x, y); }
    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    void DeleteMail();
    void GetMail();
    void AllGetMail();

    int32_t selectedMail = 0;

private:
    bool HasSelection() const;
    void UpdateControls();
    void DrawList();

    CUICtrl ui;
    int32_t touchDownY = -1;
};
