#pragma once

#include "core/Process.h"
#include "core/Text.h"
#include "toolkit/UICtrl.h"

extern uint8_t g_SelectLogin;  // the choice between the two ways to sign in is shown
extern uint8_t g_MakeOvikID;   // the player chose the game's own account
extern FixedText<100> g_InsertNickName;

enum TitleControl {
    UI_TITLE_PLATFORM = 784,
    UI_TITLE_OWN_ACCOUNT = 785,
    UI_TITLE_OPEN_LOGIN = 786,
    UI_TITLE_OPEN_REGISTER = 787,
    UI_TITLE_CLOSE_CHOICE = 788,
    UI_TITLE_REGISTER = 789,
    UI_TITLE_CLOSE_REGISTER = 790,
    UI_TITLE_LOGIN = 791,
    UI_TITLE_CLOSE_LOGIN = 792,
};

// The screen between the logo and the lobby: signing in, registering, and "touch to start".
class CTitle : public IProcess {
public:
    enum Form { FORM_NONE = 0, FORM_CHOICE = 1, FORM_REGISTER = 2, FORM_LOGIN = 3 };

    void Draw() override;
    void Process() override;
    void Init() override;
    void Free() override;
    void TouchIn(int x, int y, int id) override;
    void TouchOut(int x, int y, int id) override;
    void TouchMove(int x, int y, int id) override;
    int SendMess(int type, int a, int b, int c) override;

    int32_t form = FORM_NONE;
    FixedText<100> email;
    FixedText<100> password;
    FixedText<100> nickname;

private:
    void DrawForm();
    void DrawRows(int count);
    void OpenForm(Form newForm);
    void CloseForms();
    void OnControl(int id);
    void OnTextEntered(int type);

    CUICtrl uiCtrl;
};
