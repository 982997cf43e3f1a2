// When a script's conditions start, and how their entries follow each other.

#include "lobby/tutorial/ScriptManager.h"

#include <algorithm>

#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Process.h"
#include "frames/login.h"
#include "frames/mouse.h"
#include "toolkit/Paint.h"

DEFINE_GLOBAL(g_Script);
DEFINE_GLOBAL(g_ScriptPage, 1);
DEFINE_GLOBAL(g_GameSwitch);
DEFINE_GLOBAL(g_ButtonExeCtrlIdx, -1);
DEFINE_GLOBAL(g_ButtonExeCtrl);
DEFINE_GLOBAL(g_firstShowDaily);

namespace {
constexpr int kTicksPerHandFrame = 3;
constexpr int kHandCycle = mouse::kHandCount * kTicksPerHandFrame;

// Near the right edge the hand comes from the other side.
void DrawHand(const CScriptManager::Hand& hand) {
    const bool mirrored = hand.at.x > 700;
    // The hand shrinks from 1.00 to 0.91 over ten ticks and then jumps back.
    const float scale = 1 - g_ProcTimer % 10 * 0.01F;
    g_Grp->SpriteBlt3(SPR_MOUSE, mouse::kHand + hand.counter % kHandCycle / kTicksPerHandFrame,
                      hand.at.x - (mirrored ? 70 : 0), hand.at.y, scale, scale, kOpaque, CF_NONE, 0,
                      mirrored ? FLIP_H : FLIP_NONE);
}

void DrawTalk() {
    DrawFrames(SPR_LOGIN, {login::kTalkBox, login::kGuide});
    g_Font->DrawTextFiled(300, 540, ANCHOR_BOTTOM_LEFT);
    // The mark appears once the text is fully shown, and slides down by 0 to 9 pixels every 30
    // ticks.
    if (g_Font->IsTextFiledShown()) DrawFrame(SPR_LOGIN, login::kNextMark, kCentre + Point{0, g_ProcTimer % 30 / 3});
    g_Font->SetSize(16);
}
}  // namespace

bool ScriptAwaitsControl() { return g_Script && g_Script->awaitedControlValue != 0; }

// The map hold outlasts a page.
void CScriptManager::Load(std::string_view name) {
    // The assignment below resets every field, so the hold has to be saved around it.
    const int held = mapHold;
    *this = {};
    mapHold = held;
    script = ReadScript(name);
}

// A pass either looks for a condition to start or advances the running group, never both. Entries
// of a condition started here first run on the next call.
int CScriptManager::Process() {
    if (running == 0) {
        CheckConditions();
        return running;
    }
    // When the group ends during the pass, the remaining positions already belong to the next one.
    for (int position = 0, size = groupSize; position < size && currentEntry + position < endEntry; ++position) {
        ScriptEntry& entry = script.entries[currentEntry + position];
        // Complete can clear `running` in the middle of the pass, so it is tested again for each
        // entry.
        if (running != 0 && !entry.done && Run(entry)) Complete(entry);
    }
    return running;
}

// Of several conditions that start together, the last one runs.
void CScriptManager::CheckConditions() {
    for (int i = 0; i < std::ssize(script.conditions); ++i) {
        ScriptCondition& condition = script.conditions[i];
        const bool switched = condition.type == SC_SWITCH && HasIndex(g_GameSwitch, condition.p1) &&
                              g_GameSwitch[condition.p1] == condition.p2;
        // An event must also equal its argument, and that is always 0.
        const bool happened = condition.type == SC_EVENT && event == condition.p1 && event == 0;
        if (condition.done || !(condition.type == SC_ALWAYS || switched || happened)) continue;
        // The event is used up, so neither a later condition in this loop nor the next pass reacts
        // to it again.
        if (happened) event = kNone;
        // Conditions that start by themselves are marked at once; otherwise SC_ALWAYS would start
        // again as soon as its entries had ended.
        condition.done = true;
        SetCurrentCondition(i);
    }
}

// Makes the condition's range current and clears its entries' flags, so that a condition can run
// more than once. It replaces whatever was running. An empty range leaves `running` at 0.
void CScriptManager::SetCurrentCondition(int index) {
    currentEntry = script.conditions[index].first;
    endEntry = script.conditions[index].end;
    for (int i = currentEntry; i < endEntry; ++i) script.entries[i].started = script.entries[i].done = false;
    running = currentEntry < endEntry;
    BeginGroup();
}

// Counts the entries that run together from currentEntry on. Marks 1, 1, 2, 0 give a group of
// three and then a group of one. If no GROUP_END follows, the group is bounded by the condition's
// end.
void CScriptManager::BeginGroup() {
    groupDone = 0;
    groupSize = 0;
    for (int i = currentEntry; i < endEntry; ++i) {
        const int mark = script.entries[i].mark;
        if (mark != GROUP_NONE || i == currentEntry) ++groupSize;
        if (mark == GROUP_END || (mark == GROUP_NONE && i == currentEntry)) break;
    }
}

// Must be called once per entry, since groupDone merely counts calls. The last entry of a group
// moves currentEntry to the next group or, at endEntry, stops the condition.
void CScriptManager::Complete(ScriptEntry& entry) {
    entry.done = true;
    if (++groupDone < groupSize) return;
    if (currentEntry + groupSize >= endEntry) {
        running = 0;
        return;
    }
    currentEntry += groupSize;
    BeginGroup();
}

// Leaves `done` untouched; a caller that wants the condition to run only once sets it through the
// returned pointer.
template <typename Match>
ScriptCondition* CScriptManager::StartFirst(Match matches) {
    for (int i = 0; i < std::ssize(script.conditions); ++i) {
        if (script.conditions[i].done || !matches(script.conditions[i])) continue;
        SetCurrentCondition(i);
        return &script.conditions[i];
    }
    return nullptr;
}

// Reminders are not marked done, so each further wrong tap starts them from the beginning. If
// several match, the last one runs.
void CScriptManager::StartReminders(int type, int awaited, int value) {
    for (int i = 0; i < std::ssize(script.conditions); ++i) {
        const ScriptCondition& c = script.conditions[i];
        if (!c.done && c.type == type && c.p1 == awaited && c.p2 == value && c.p3 == 0) SetCurrentCondition(i);
    }
}

// With control 671 awaited, a tap on 672 starts the reminders for 671 and answers 0, and the wait
// goes on. A tap on 671 starts the condition whose p3 is 1 and ends the wait. When nothing is
// awaited, any control passes.
int CScriptManager::CheckUICtrl(int id) {
    if (awaitedControl == kNone) return 1;
    if (id != awaitedControl) {
        StartReminders(SC_CONTROL, awaitedControl, awaitedControlValue);
        return 0;
    }
    StartFirst([&](const ScriptCondition& c) {
        return c.type == SC_CONTROL && c.p1 == id && c.p2 == awaitedControlValue && c.p3 == 1;
    });
    // This cannot erase a wait set by the condition just started, because its entries do not run
    // before the next Process.
    awaitedControl = kNone;
    return 1;
}

// A wrong kind keeps the wait and starts its reminders; the awaited kind ends it.
int CScriptManager::CheckBuildCtrl(int kind) {
    if (awaitedBuilding == kNone) return 1;
    if (kind != awaitedBuilding) {
        StartReminders(SC_BUILDING, awaitedBuilding, awaitedBuildingValue);
        return 0;
    }
    StartFirst([&](const ScriptCondition& c) { return c.p1 == kind && c.p2 == awaitedBuildingValue; });
    awaitedBuilding = kNone;
    return 1;
}

// The first tap on a talk that is still being written shows the whole text, and the next one
// closes it and completes its entry.
int CScriptManager::TouchIn(int x, int y) {
    const int taken = talkShown ? 1 : 0;
    if (talkShown && !g_Font->IsTextFiledShown()) {
        g_Font->ShowWholeTextFiled();
    } else if (talkShown) {
        talkShown = false;
        if (running != 0) Complete(script.entries[currentEntry]);
    }

    const auto shown = std::ranges::find_if(hands, [](const Hand& hand) { return hand.counter > 0; });
    if (shown != hands.end()) shown->counter = 0;
    // With a click area set, the answer of CheckClick replaces that of the talk.
    return clickAreaId != kNone ? CheckClick(x, y) : taken;
}

// Answers 1 for a hit, 2 when a missed-click condition was started, and 0 otherwise. A hit is
// marked done and removes the area, while a miss leaves both as they are, so it can be repeated. A
// touch inside the area that finds no SC_CLICK condition is handled as a miss.
int CScriptManager::CheckClick(int x, int y) {
    if (running != 0) return 0;
    const auto startOfType = [this](int type) {
        return StartFirst([&](const ScriptCondition& c) { return c.type == type && c.p1 == clickAreaId; });
    };
    if (ScriptCondition* hit = clickArea.ContainsStrictly(x, y) ? startOfType(SC_CLICK) : nullptr) {
        hit->done = true;
        clickAreaId = kNone;
        return 1;
    }
    return startOfType(SC_MISSED_CLICK) != nullptr ? 2 : 0;
}

void CScriptManager::Draw() {
    for (Hand& hand : hands) {
        if (hand.counter <= 0) continue;
        DrawHand(hand);
        // The counter runs from 1 to kHandCycle and skips 0, which would hide the hand.
        hand.counter = hand.counter % kHandCycle + 1;
    }
    if (talkShown) DrawTalk();
}
