#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "core/Text.h"
#include "toolkit/BoxCtrl.h"
#include "toolkit/Style.h"
#include "toolkit/UICtrl.h"

enum PopupKind {
    PK_NETWORK = 0,  // its button sends the request again
    PK_MAIN_HERO = 1,
    PK_SELL_HERO = 3,
    PK_HERO_SLOTS = 4,
    PK_SELL_ITEM = 5,
    PK_ITEM_SLOTS = 6,
    PK_DELETE_FRIEND = 7,
    PK_GUILD_LEVELUP = 8,
    PK_GUILD_HANDOVER = 9,
    PK_GUILD_EXPEL = 10,
    PK_GUILD_ACCEPT = 11,
    PK_GUILD_DENY = 12,
    PK_NOTICE = 13,  // its button only closes it
    PK_ASK_RESOURCE = 14,
    PK_GIVE_RESOURCE = 15,
    PK_DONATE = 16,
    PK_LEAVE_GUILD = 17,
    PK_NEW_VERSION = 18,
    PK_AWAKEN = 19,
    PK_PURCHASED = 20,
    PK_FATAL = 21,  // its button ends the application
    PK_GRADE_UP = 24,
    PK_BUY_DUNGEON_KEY = 25,
    PK_BUY_AREA_KEY = 26,
    PK_BUY_PVP_KEY = 27,
    PK_DICE_LAP = 28,
    PK_SELL_HEROES = 29,
    PK_SELL_ITEMS = 30,
};

enum PopupType { PT_YESNO = 1, PT_OK = 2, PT_QUANTITY = 3 };

// The buttons of the pop-up in stack slot i are these ids plus i.
enum PopupControl { UI_POPUP_FIRST = 9000, UI_POPUP_SECOND = 9010, UI_POPUP_LAST = 9019 };

inline constexpr int UNIT_ITEM_BASE = 1000000;  // plus a unit code: a pop-up's subject is that hero
inline constexpr int kSkillBookFrame = 1000;    // instead of a message frame: the subject is a skill code

inline constexpr Size kPopupBoard{500, 300};

struct Popup {
    // A notice of the memory game's prize carries the button that doubles it.
    bool OffersAdvertisement() const;

    int32_t type = PT_OK;
    int32_t kind = PK_NOTICE;
    int32_t value = 0;
    FixedText<100> title;
    FixedText<100> footer;
    bool quantityMode = false;
    Point centre;
    Size size;
    int32_t sheet = 0;
    int32_t frame = 0;  // the message picture; 0 for a text pop-up
    int32_t item = 0;
    int32_t amount = 0;
};

// The stack of modal pop-ups. The first button posts SM_POPUP_ANSWER and leaves the closing to the screen state;
// the second only closes.
class CPopupCtrl {
public:
    CPopupCtrl();

    void Create(int kind, int sheet, int frame, int type, int x, int y, int item, int amount);
    // A width of -1 asks for the default board.
    void Create(int kind, std::string_view title, std::string_view body, std::string_view footer, int type, int x,
                int y, int width, int height, int r, int g, int b, int size, int value);
    void Destroy();          // the top one
    void Destroy(int kind);  // all of that kind

    void Process();
    void Draw();
    int touchIn(int x, int y);
    int touchMove(int x, int y);
    int touchOut(int x, int y);
    // A button fired: its control id less UI_POPUP_FIRST.
    void Excute(int button);

    int isPopCtrl() const { return top > 0 ? 1 : 0; }
    // Null when none is open.
    Popup* Top() { return top > 0 ? &popups[top - 1] : nullptr; }
    int GetCurPopupValue() const { return top > 0 ? popups[top - 1].value : 0; }

    void SetBoardImage(int sheet, int frame);
    void SetButtonImage(int yes, int no, int ok);
    void DrawBox(int sheet, int frame, int x, int y, int width, int height);

    int32_t top = 0;  // how many are open
    std::array<Popup, 10> popups;

private:
    bool IsFull() const { return top >= static_cast<int>(popups.size()); }
    void Push(const Popup& popup);
    void CreateButtons(int index);
    void Close(int index);
    void DrawBoard(const Popup& popup);
    void DrawPopup(int index);

    CUICtrl controls;
    CBoxCtrl box;
    int32_t boardSheet;
    int32_t boardFrame;
    int32_t yesFrame;
    int32_t noFrame;
    int32_t okFrame;
};

extern std::unique_ptr<CPopupCtrl> g_PopupCtrl;
