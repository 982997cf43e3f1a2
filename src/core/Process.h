#pragma once

#include <cstdint>
#include <memory>

enum ProcessState { PS_NONE = -1, PS_LOGO = 0, PS_TITLE = 2, PS_LOBBY = 3, PS_BATTLE = 4, PS_ENDING = 5 };

// The types of IProcess::SendMess. A state ignores those it does not handle.
enum MessageType {
    SM_CONTROL = 0,       // a: control id
    SM_POPUP_ANSWER = 1,  // a: pop-up kind, b: its value
    SM_BACKGROUND = 2,
    SM_UPGRADE_DONE = 11,   // b: building slot, its level already raised
    SM_TUTO_SCROLL = 12,    // a, b: map position
    SM_BATTLE_END = 13,     // a: 1 victory, 2 defeat
    SM_ACCOUNT_READY = 14,  // a: 1 account, 2 faction
    SM_BUILDING_RECORD = 15,
    SM_GUILD_NOTICE_SAVED = 16,
    SM_GUILD_RAIDS = 17,
    SM_GUILD_RAID_RANK = 18,
    SM_GUILD_RAIDS_NONE = 19,
    SM_AREA_RIVAL = 20,
    SM_PVP_RANKING = 21,
    SM_PVP_REWARD = 22,
    SM_FRIEND_REQUESTS = 23,
    SM_MAIL_LIST = 24,
    SM_CHAT_LINE = 25,
    SM_GUILD_CREATED = 26,
    SM_GUILD_LEFT = 27,
    SM_FRIEND_LIST = 28,
    SM_BUILDING_SELECTED = 30,
    SM_GUILD_MEMBERS = 31,
    SM_PVP_RIVAL_DECK = 33,
    SM_AD_DICE_BACK = 34,
    SM_AD_DICE_FORWARD = 35,
    SM_ACHIEVE_PAID = 36,
    SM_SOCKET_DOWN = 37,
    SM_EDIT_DONE = 38,      // a: text-entry type; the text is in g_strEdit
    SM_SUMMON_POINTS = 39,  // a: 1 when the reward can be taken
    SM_RAID_RANKING = 40,
    SM_RAID_MEMBERS = 41,
    SM_HERO_DUNGEON_STATE = 42,
    SM_NICK_FREE = 43,
    SM_GOOGLE_ACCOUNT = 44,
    SM_LOCAL = 45,  // a: the number of a local queue entry
    SM_CONNECT_ERROR = 500,
};

// A screen state. What a state does not override does nothing.
class IProcess {
public:
    virtual ~IProcess() = default;

    virtual void Draw() = 0;
    virtual void Process() {}
    virtual void Init() {}
    virtual void Free() {}
    virtual int BackKey() { return 1; }
    virtual void TouchIn(int /*x*/, int /*y*/, int /*id*/) {}
    virtual void TouchOut(int /*x*/, int /*y*/, int /*id*/) {}
    virtual void TouchMove(int /*x*/, int /*y*/, int /*id*/) {}
    virtual int SendMess(int /*type*/, int /*a*/, int /*b*/, int /*c*/) { return 0; }
};

// Frame ticks in one second of the in-game timers.
inline constexpr int FIXFRAME = 40;

extern std::unique_ptr<IProcess> g_Proc;  // the current state; the loading state during a switch
extern int32_t g_ProcState;               // its number; while loading, already the target's
extern int32_t NextState;                 // the state requested for the end of this frame
extern int32_t g_ProcTimer;               // counts frames, 0 to 65535

// Requests a switch at the end of the frame. The last request of a frame wins.
void SetProcess(int state);

// Hands a message to the current state, at once.
void PostMess(int type, int a = 0, int b = 0);

// Whether the loading state is current.
bool IsLoading();

void AdvanceProcTimer();
