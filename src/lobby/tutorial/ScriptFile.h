#pragma once

// A tutorial script as it is packaged: conditions, each with the entries that it runs.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum ConditionType {
    SC_ALWAYS = 1,
    SC_SWITCH = 2,  // game switch p1 is p2
    SC_CLICK = 4,   // a touch inside click area p1
    SC_MISSED_CLICK = 5,
    SC_EVENT = 6,
    SC_CONTROL = 8,   // control p1 is awaited with value p2; p3: 1 it was pressed, 0 another was
    SC_BUILDING = 9,  // the same for a building kind
};

enum ScriptCommand {
    SCMD_TALK = 1,
    SCMD_GIVE = 2,
    SCMD_WAIT = 3,
    SCMD_HAND = 4,
    SCMD_PAGE = 5,
    SCMD_CLICK_AREA = 6,
    SCMD_EVENT = 7,
    SCMD_AWAIT_CONTROL = 8,
    SCMD_SWITCH = 9,
    SCMD_NOTHING = 10,
    SCMD_BUILDING = 11,
    SCMD_MAP = 12,
    SCMD_LOCK = 13,
};

// Entries run one by one, or together from the first marked one through the next GROUP_END.
enum GroupMark { GROUP_NONE = 0, GROUP_MEMBER = 1, GROUP_END = 2 };

// Arguments with a meaning of their own
inline constexpr int kHideHand = 3;         // c of SCMD_HAND
inline constexpr int kBlockBuilding = 100;  // b of SCMD_BUILDING
inline constexpr int kReleaseMap = -1000;   // a and b of SCMD_MAP
inline constexpr int kLastScriptPage = 3;   // a of SCMD_PAGE: the tutorial ends

inline constexpr int kMaxScriptConditions = 44;
inline constexpr int kMaxScriptEntries = 1000;
inline constexpr int kMaxScriptTexts = 199;
inline constexpr int kMaxScriptTextBytes = 199;

struct ScriptCondition {
    int type = 0;
    int p1 = 0, p2 = 0, p3 = 0;
    int first = 0;
    int end = 0;
    bool done = false;
};

struct ScriptEntry {
    int command = 0;
    int a = 0, b = 0, c = 0;
    int mark = GROUP_NONE;
    std::string text;
    bool started = false;
    bool done = false;
};

struct Script {
    std::vector<ScriptCondition> conditions;
    std::vector<ScriptEntry> entries;
};

// A file that is missing, cut short or beyond the limits gives an empty script.
Script ReadScript(std::string_view name);
