#pragma once

#include <array>
#include <cstdint>

#include "toolkit/UICtrl.h"

class CLobby;

enum OptionControl {
    UI_OPTION_MUSIC = 650,
    UI_OPTION_EFFECTS = 651,
    UI_OPTION_LANGUAGE = 652,
    UI_OPTION_CLOSE = 653,
    UI_HELP_TOPICS = 654,
    UI_HELP_TOPIC = 660,  // + topic
};

enum OptionTab { OTAB_SETTINGS = 0, OTAB_HELP = 1 };

inline constexpr int kHelpTopics = 9;
inline constexpr std::array<int32_t, kHelpTopics> maxHelpPage{19, 2, 1, 1, 3, 1, 1, 2, 1};

extern uint8_t g_SetLang;  // g_English when the window opened

// The player's profile, sound and language, and the help pages.
class COptionWindow {
public:
    void Load();
    void Create(int /*mode*/) {}
    // Makes the controls of the current tab.
    void SetOption();
    void Draw();
    void Process() { ui.Process(); }
    void Destroy();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y);

    bool OnControl(CLobby& lobby, int id);

    bool shown = false;
    CUICtrl ui;
    int32_t tab = OTAB_SETTINGS;
    int32_t helpTopic = 0;
    int32_t helpPage = 0;

private:
    void CreateTopics();
    void ShowHelpPage(int page);
    void SwitchLanguage();
    void DrawSettings();
    void DrawHelp();

    int32_t touchY = 0;  // where the last touch went down
};
