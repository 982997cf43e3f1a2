#pragma once

#include "lobby/Lobby.h"

// How the lobby reaches a window. Windows share no base class: each offers Draw, Process, the three touch operations
// and Destroy, usually Load and Create, and those of these handlers that it needs:
//
//     bool OnControl(CLobby& lobby, int id);                   // its own controls, and the menu button that opens it
//     bool OnPopupAnswer(CLobby& lobby, int kind, int value);
//     bool OnTextEntered(CLobby& lobby, int type);             // the text is in g_strEdit
//     bool OnMessage(CLobby& lobby, int type, int a, int b);   // every other SM_ type
//     bool OnBattleReturn(CLobby& lobby);                      // for a return that is more than its menu button
//
// A handler is asked whether or not its window is open, and answers true for what is its own.
class WindowLink {
public:
    explicit WindowLink(CloseCode code) : closeCode(code) {}
    virtual ~WindowLink() = default;

    virtual void Open(int mode) = 0;
    virtual void Draw() = 0;
    virtual void Process() = 0;
    virtual void TouchIn(int x, int y) = 0;
    virtual void TouchOut(int x, int y) = 0;
    virtual void TouchMove(int x, int y) = 0;
    virtual void Destroy() = 0;

    virtual bool OnControl(CLobby& lobby, int id) = 0;
    virtual bool OnPopupAnswer(CLobby& lobby, int kind, int value) = 0;
    virtual bool OnTextEntered(CLobby& lobby, int type) = 0;
    virtual bool OnMessage(CLobby& lobby, int type, int a, int b) = 0;
    virtual bool OnBattleReturn(CLobby& lobby) = 0;

    const CloseCode closeCode;
};

// A handler is found by its name alone, so one with the wrong parameters fails to compile.
template <typename Window>
class LinkTo final : public WindowLink {
public:
    using WindowLink::WindowLink;

    void Open([[maybe_unused]] int mode) override {
        if constexpr (requires { window.Load(); }) window.Load();
        if constexpr (requires { window.Create(mode); }) {
            window.Create(mode);
        } else if constexpr (requires { window.Create(); }) {
            window.Create();
        }
    }
    void Draw() override { window.Draw(); }
    void Process() override { window.Process(); }
    void TouchIn(int x, int y) override { window.TouchIn(x, y); }
    void TouchOut(int x, int y) override { window.TouchOut(x, y); }
    void TouchMove(int x, int y) override { window.TouchMove(x, y); }
    void Destroy() override { window.Destroy(); }

    bool OnControl(CLobby& lobby, int id) override { return window.OnControl(lobby, id); }
    bool OnPopupAnswer(CLobby& lobby, int kind, int value) override {
        if constexpr (requires { &Window::OnPopupAnswer; }) return window.OnPopupAnswer(lobby, kind, value);
        return false;
    }
    bool OnTextEntered(CLobby& lobby, int type) override {
        if constexpr (requires { &Window::OnTextEntered; }) return window.OnTextEntered(lobby, type);
        return false;
    }
    bool OnMessage(CLobby& lobby, int type, int a, int b) override {
        if constexpr (requires { &Window::OnMessage; }) return window.OnMessage(lobby, type, a, b);
        return false;
    }
    bool OnBattleReturn(CLobby& lobby) override {
        if constexpr (requires { &Window::OnBattleReturn; }) return window.OnBattleReturn(lobby);
        return false;
    }

    Window window;
};
