// The script engine, and the lobby's gates and small cases around it.

#include "core/TextEntry.h"
#include "core/Title.h"
#include "lobby/Lobby.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "support/GameFixture.h"
#include "toolkit/Notices.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Step {
    ScriptCondition when;
    std::vector<ScriptEntry> entries;
};

// Writes the steps as a script file's bytes: the number of conditions, then for each its type,
// three parameters and the range of its entries, followed by the entries themselves. The range
// counts entries through the whole script, its end excluded, so steps of 3 and 2 entries get 0 to
// 3 and 3 to 5.
std::string Encode(const std::vector<Step>& steps) {
    std::string bytes;
    const auto words = [&](std::initializer_list<int> values) {
        // Two bytes, the low one first: 1000 becomes E8 03 and -1 becomes FF FF.
        for (const int value : values) bytes += {static_cast<char>(value), static_cast<char>(value >> 8)};
    };
    words({static_cast<int>(steps.size())});
    int first = 0;
    for (const auto& [when, entries] : steps) {
        const int end = first + static_cast<int>(entries.size());
        bytes += static_cast<char>(when.type);
        words({when.p1, when.p2, when.p3, std::exchange(first, end), end});
        for (const ScriptEntry& entry : entries) {
            bytes += static_cast<char>(entry.command);
            words({entry.a, entry.b, entry.c});
            bytes += static_cast<char>(entry.mark);
            words({static_cast<int>(entry.text.size())});
            bytes += entry.text;
        }
    }
    return bytes;
}

ScriptEntry Talk(std::string text, int mark = GROUP_NONE) { return {SCMD_TALK, 0, 0, 0, mark, std::move(text)}; }
// Leaves a trace in switch 0.
ScriptEntry Trace(int value) { return {SCMD_SWITCH, 0, value}; }

class ScriptEngine : public GameTest {
protected:
    void Load(const std::string& bytes) {
        files.Put("test.sct", bytes);
        if (!g_Script) g_Script = std::make_unique<CScriptManager>();
        g_Script->Load("test.sct");
    }
    void Play(const std::vector<Step>& steps) {
        Load(Encode(steps));
        Traced();
    }
    static int Traced(int frames = 10) {
        while (frames-- > 0) g_Script->Process();
        return g_GameSwitch[0];
    }
};

TEST_F(ScriptEngine, ATalkInAGroupEndsOnlyByTheTapAfterItsLastLetter) {
    Play({{{SC_ALWAYS}, {Talk("Hello", GROUP_MEMBER), {SCMD_HAND, 50, 60, 0, GROUP_END}, Trace(1)}}});
    EXPECT_TRUE(g_Script->talkShown);
    EXPECT_EQ(g_Script->hands[0].counter, 1);
    // The first tap is taken and removes the hand but leaves the group waiting, so Trace(1) has
    // not run ten frames later; the second tap lets it end.
    EXPECT_EQ(g_Script->TouchIn(5, 5), 1);
    EXPECT_EQ(g_Script->hands[0].counter, 0);
    EXPECT_EQ(Traced(), 0);
    EXPECT_EQ(g_Script->TouchIn(5, 5), 1);
    EXPECT_EQ(Traced(), 1);
    EXPECT_EQ(g_Script->TouchIn(5, 5), 0);
}

TEST_F(ScriptEngine, WaitsCountFramesAndAnUnknownCommandNeverEnds) {
    Load(Encode({{{SC_ALWAYS}, {{SCMD_WAIT, 2}, Trace(1), {14}, Trace(2)}}}));
    // Frame 83 is the first to show Trace(1); the command 14 after it does not finish, so Trace(2)
    // is not reached.
    EXPECT_EQ(Traced(1 + 1 + 80), 0);
    EXPECT_EQ(Traced(1), 1);
    EXPECT_EQ(Traced(100), 1);
}

TEST_F(ScriptEngine, ConditionsStartOnceAndTheLastOfAPassWins) {
    // Both SC_ALWAYS steps are met in the first pass and the later one wins, setting switch 1 to
    // 7; that raises event 0, which starts the step with Trace(3). The condition on switch -1 and
    // the one on event 1 must leave no trace after it.
    Play({{{SC_ALWAYS}, {Trace(-1), {SCMD_SWITCH, 2, -1}}},
          {{SC_ALWAYS}, {{SCMD_SWITCH, 10, 7}, {SCMD_SWITCH, 1, 7}}},
          {{SC_SWITCH, 1, 7}, {{SCMD_EVENT, 0}}},
          {{SC_SWITCH, -1, 0}, {Trace(-2)}},
          {{SC_EVENT, 0}, {Trace(3), {SCMD_EVENT, 1}}},
          {{SC_EVENT, 1}, {Trace(-3)}}});
    EXPECT_EQ(Traced(), 3);
    // Trace(3) would hide a -1 left in switch 0 by the beaten first step; switch 2 would keep it.
    EXPECT_EQ(g_GameSwitch[2], 0);
    EXPECT_EQ(g_Script->Process(), 0);
}

TEST_F(ScriptEngine, AClickAreaExcludesItsEdges) {
    // The text gives left, top, right and bottom, so a hit needs x from 101 to 299 and y from 201
    // to 399. A miss returns 2 and leaves the area waiting; a hit returns 1 and ends it.
    Play({{{SC_ALWAYS}, {{SCMD_CLICK_AREA, 8, 0, 0, GROUP_NONE, "100;200;300;400;"}}},
          {{SC_CLICK, 8}, {Trace(1)}},
          {{SC_MISSED_CLICK, 8}, {Trace(2)}}});
    for (const Point miss : {Point{100, 250}, {200, 400}}) {
        EXPECT_EQ(g_Script->TouchIn(miss.x, miss.y), 2);
        EXPECT_EQ(Traced(), 2);
    }
    EXPECT_EQ(g_Script->TouchIn(101, 399), 1);
    EXPECT_EQ(Traced(), 1);
    EXPECT_EQ(g_Script->TouchIn(100, 250), 0);
}

TEST_F(ScriptEngine, BuildingsAreBlockedUnblockedAndAwaited) {
    Play({{{SC_BUILDING, 2, 5, 1}, {Trace(1), {SCMD_BUILDING, 1, 0}, {SCMD_MAP, kReleaseMap, kReleaseMap}}},
          {{SC_BUILDING, 2, 5, 0}, {Trace(2)}},
          {{SC_ALWAYS}, {{SCMD_BUILDING, 1, kBlockBuilding}, {SCMD_BUILDING, 2, 5}, {SCMD_MAP, -10, -20}}}});
    EXPECT_THAT(g_StopTouchBuild, ElementsAre(1, 0));
    // The farm is the building awaited: the mine starts the step whose last parameter is 0, and
    // the farm the one with 1, which lifts the block and the hold on the map.
    EXPECT_EQ(g_Script->CheckBuildCtrl(BK_MINE), 0);
    EXPECT_EQ(Traced(), 2);
    EXPECT_EQ(g_Script->mapHold, 1);
    EXPECT_EQ(g_Script->CheckBuildCtrl(BK_FARM), 1);
    EXPECT_EQ(Traced(), 1);
    EXPECT_THAT(g_StopTouchBuild, ElementsAre(0, 0));
    EXPECT_EQ(g_Script->mapHold, 0);
    EXPECT_THAT(screen.messages, ElementsAre(Mess{SM_TUTO_SCROLL, -10, -20}));
}

TEST_F(ScriptEngine, AFileBeyondTheLimitsIsEmpty) {
    const auto conditions = [&](const std::string& bytes) {
        Load(bytes);
        return g_Script->script.conditions.size();
    };
    // Each limit is tried exactly full and one beyond: 44 conditions, 1000 entries, 199 texts and
    // 199 bytes in one text. One too many empties the whole script rather than cutting it off.
    for (const size_t over : {0U, 1U}) {
        EXPECT_EQ(conditions(Encode(std::vector(44 + over, Step{}))), over ? 0U : 44U);
        EXPECT_EQ(conditions(Encode({{{}, std::vector(1000 + over, Trace(1))}})), 1 - over);
        EXPECT_EQ(conditions(Encode({{{}, std::vector(199 + over, Talk("a"))}})), 1 - over);
        EXPECT_EQ(conditions(Encode({{{}, {Talk(std::string(199 + over, 'a'))}}})), 1 - over);
    }
    // Without its last byte the text has 4 of the 5 bytes its length promises, and nothing of the
    // script is kept.
    const std::string whole = Encode({{{SC_ALWAYS}, {Trace(1), Talk("Hello")}}});
    EXPECT_EQ(conditions(whole.substr(0, whole.size() - 1)), 0U);
}

TEST_F(ScriptEngine, TheEndSendsNoEmptyRows) {
    Play({{{SC_ALWAYS}, {{SCMD_PAGE, kLastScriptPage}}}});
    const Lines sent = AnswerAll();
    EXPECT_THAT(sent, testing::Contains(HasSubstr("cmd2002")));
    EXPECT_THAT(sent, testing::Each(testing::Not(testing::AnyOf(HasSubstr("cmd3002"), HasSubstr("cmd5002")))));
}

class LobbyCommands : public ScriptEngine {
protected:
    LobbyCommands() {
        SetProcess(PS_LOBBY);
        Wait(30);
        AnswerAll();
    }
    static int WindowAfter(int id) {
        PostMess(SM_CONTROL, id);
        return static_cast<CLobby&>(*g_Proc).windowState;
    }
};

TEST_F(LobbyCommands, ALockDropsOneControlOrAllButTheAnswerToAFailure) {
    Play({{{SC_ALWAYS}, {{SCMD_LOCK, UI_BUILD_SHOP_CLOSE, 1}}}});
    EXPECT_EQ(WindowAfter(UI_MENU_BUILD), LW_BUILD_SHOP);
    EXPECT_EQ(WindowAfter(UI_BUILD_SHOP_CLOSE), LW_BUILD_SHOP);

    Play({{{SC_ALWAYS}, {{SCMD_LOCK, UI_BLOCK_ALL, 1}}}});
    ShowStorageFull();
    PostMess(SM_CONTROL, UI_POPUP_FIRST);
    EXPECT_EQ(g_PopupCtrl->top, 1);
    // The network popup's button works through the lock, or the player could not answer the
    // failure; the popup beneath it stays.
    ShowTextPopup(PK_NETWORK, "", "");
    PostMess(SM_CONTROL, UI_POPUP_FIRST + 1);
    EXPECT_EQ(g_PopupCtrl->top, 1);

    Play({{{SC_ALWAYS}, {{SCMD_LOCK, UI_BLOCK_ALL, 0}}}});
    EXPECT_EQ(WindowAfter(UI_BUILD_SHOP_CLOSE), LW_NONE);
}

TEST_F(LobbyCommands, IdsPastTheLastCardDoNothing) {
    for (const int id : {39, 58, 138, -1, 9020}) EXPECT_EQ(WindowAfter(id), LW_NONE);
    EXPECT_EQ(g_PopupCtrl->top, 0);
    EXPECT_EQ(NextRequest(), "");
}

TEST_F(LobbyCommands, TypedAmountsAndNicknamesAreKeptInBounds) {
    ShowPopup(PK_DONATE, {SPR_SHARE_T, 1}, PT_QUANTITY);
    // A billion is kept, one more becomes 999999999, as does a number too long for an int; a
    // negative gives 0, and reading stops at the first letter.
    for (const auto& [typed, amount] : {std::pair{"1000000000", 1000000000},
                                        {"1000000001", 999999999},
                                        {"99999999999999999999", 999999999},
                                        {"-5", 0},
                                        {" 12ab", 12}}) {
        g_strEdit = typed;
        PostMess(SM_EDIT_DONE, ED_AMOUNT);
        EXPECT_EQ(g_PopupCtrl->Top()->amount, amount) << typed;
    }
    // The two Korean letters take 3 bytes each in UTF-8, which makes 103 in all; a character that
    // does not fit is dropped whole, since part of one would be invalid text.
    g_strEdit = std::string_view(std::string(97, 'a') + "불씨");
    PostMess(SM_EDIT_DONE, ED_NICKNAME);
    EXPECT_EQ(g_InsertNickName, std::string(97, 'a'));
}

TEST_F(LobbyCommands, EachKeyPopupBuysItsOwnKey) {
    // The three popups are confirmed by the same control, so the flag in the request is what tells
    // which key is bought.
    for (const auto& [kind, flag] :
         {std::pair{PK_BUY_DUNGEON_KEY, "av_lt=1"}, {PK_BUY_AREA_KEY, "fb_lt=1"}, {PK_BUY_PVP_KEY, "ab_lt=1"}}) {
        ShowPopup(kind, {SPR_SHARE_T, 1}, PT_YESNO);
        PostMess(SM_CONTROL, UI_POPUP_FIRST);
        EXPECT_THAT(Answer(), HasSubstr(flag));
        EXPECT_EQ(g_PopupCtrl->top, 0);
    }
}

}  // namespace
