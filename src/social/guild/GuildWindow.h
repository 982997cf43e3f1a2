#pragma once

#include <cstdint>

#include "social/DrawnControls.h"
#include "social/RowList.h"

class CLobby;

enum GuildControl {
    UI_GUILD_MODE_TAB = 144,  // + GuildMode
    UI_GUILD_REFRESH = 147,
    UI_GUILD_JOIN = 148,  // + row
    UI_GUILD_CLOSE = 151,
    UI_GUILD_HALL_CLOSE = 152,
    UI_GUILD_NEXT_EMBLEM = 153,
    UI_GUILD_FOUND = 154,
    UI_GUILD_SEARCH = 155,
    UI_GUILD_MEMBERS = 156,
    UI_GUILD_REQUESTS = 157,
    UI_GUILD_LIST = 158,
    UI_GUILD_LEVEL_UP = 159,
    UI_GUILD_RAID = 160,
    UI_GUILD_BATTLE = 161,
    UI_GUILD_DONATE = 162,
    UI_GUILD_NOTICE = 163,
    UI_GUILD_LEAVE = 164,
    UI_DONATION_CLOSE = 165,
    UI_DONATION = 166,  // + gold 0, food 1, lumber 2, stone 3

    // + row
    UI_MEMBER_HAND_OVER = UI_ROW_FIRST,
    UI_MEMBER_EXPEL = UI_ROW_SECOND,
    UI_MEMBER_SUPPORT = UI_ROW_THIRD,
    UI_APPLICANT_DENY = UI_ROW_FIRST,
    UI_APPLICANT_ACCEPT = UI_ROW_THIRD,
};

enum GuildMode { GUILD_RECOMMENDED = 0, GUILD_FOUNDING = 1, GUILD_SEARCH = 2, GUILD_HALL = 3 };
enum GuildTab { GTAB_MEMBERS = 0, GTAB_REQUESTS = 1 };

// Without a guild, three ways into one; with a guild, its hall.
class CGuildWindow {
public:
    static constexpr int kWholeGuild = -1;  // for Support, instead of a row

    void Load();
    void Create(int newMode);
    void Destroy();
    void Draw();
    void Process();
    void TouchIn(int x, int y);
    void TouchOut(int x, int y) { ui.TouchOut(x, y); }
    void TouchMove(int x, int y) { ui.DragShown(x, y); }
    bool OnControl(CLobby& lobby, int id);
    bool OnPopupAnswer(CLobby& lobby, int kind, int value);
    bool OnTextEntered(CLobby& lobby, int type);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    // Joining and founding (GuildFinder.cpp)
    void SetNoGuildTab(int newMode);
    void DrawNoGuild();
    void ResetGuild();

    // The hall (GuildHall.cpp)
    void SetTab(int newTab);
    void DrawGuildMain();

    // A row's first, second and third button, and what follows their confirmation (GuildActions.cpp)
    void Delegation(int row);
    void Expulsion(int row);
    void Support(int row);
    void ResetDelegation();
    void ExpulsionExe();
    void Accept();
    void Deny();
    void SuppotPerson(int resource);
    void SuppotExit();

    int32_t mode = GUILD_RECOMMENDED;
    int32_t tab = GTAB_MEMBERS;
    int32_t selectedRow = 0;  // the one whose confirmation is open
    bool donatePanelOpen = false;

private:
    void CreateFinder();
    void CreateJoinButtons();
    void Search();
    void Join(int row);
    void TouchEntryBoxes(int x, int y) const;
    bool OnFinderControl(int id);

    void CreateHall();
    void OpenDonationPanel();
    void FitList();
    int RowCount() const;
    void DrawList();
    void DrawDonationPanel();
    bool OnHallControl(int id);
    bool OnRowControl(int id);

    DrawnControls ui;
};
