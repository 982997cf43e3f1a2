/*
 * Declares the raid window, which has no single mode but several layers, each with its own field:
 * the arrangement, the ranking, the members and the rewards. Drawing and touch handling both read
 * these fields, so a new layer has to be added to both.
 */
#pragma once

#include <cstdint>

#include "server/Raids.h"
#include "social/PartyArrangement.h"

class CLobby;

enum RaidControl {
    // A block of three: 746, 747 and 748. The next two blocks must follow at once and be as long,
    // since the raid is worked out by remainder.
    UI_RAID_ARRANGE = 746,  // + RaidKind, like the next two
    UI_RAID_START = 749,
    UI_RAID_RANKING = 752,
    UI_RAID_CLOSE = 755,
    UI_RAID_RANKING_CLOSE = 756,
    UI_RAID_REWARDS = 757,
    UI_RAID_REWARDS_CLOSE = 758,
    UI_RAID_MEMBERS_CLOSE = 759,
    UI_RAID_STRIP = 760,
    // Has to stay the last id, because Destroy clears everything from UI_RAID_ARRANGE up to here.
    UI_RAID_ARRANGE_DONE = 761,
};

enum RaidRankView { RANK_NONE = 0, RANK_PLAYERS = 1, RANK_GUILDS = 2, RANK_FACTIONS = 3 };  // RaidKind + 1
enum RaidMemberView { MEMBERS_NONE = 0, MEMBERS_OF_GUILD = 1, MEMBERS_OF_FACTION = 2 };

// The three raids, whose damage counts for the player, the guild and the faction, and their rankings.
class CRaidWindow {
public:
    CRaidWindow();

    void Load();
    void Destroy();
    void Process() { ui.Process(); }
    void Draw();  // RaidDrawing.cpp
    void TouchIn(int x, int y);
    void TouchOut(int x, int y);
    void TouchMove(int x, int y);

    bool OnControl(CLobby& lobby, int id);
    bool OnMessage(CLobby& lobby, int type, int a, int b);

    CUICtrl ui;
    PartyArrangement arrangement;
    // Holds -1 while no party is being arranged.
    int32_t raidKind = -1;  // whose party is being arranged
    int32_t rankView = RANK_NONE;
    // Opened from a ranking row, so it goes with the guild or faction ranking.
    int32_t memberView = MEMBERS_NONE;
    bool rewardShown = false;

private:
    static constexpr int kRaidPitch = 352;
    // Used for drawing the rows and for testing touches, so both agree on what is visible.
    static constexpr Rect kRankingView{249, 110, 640, 420};
    // The middle of a raid's board, 352 points apart: x is 545, 897 and 1249 for raids 0, 1 and 2.
    static constexpr Point BoardPoint(int raid) { return {545 + kRaidPitch * raid, 320}; }

    bool OnRaidButton(int id);
    void ExitArrange();
    void ShowRanking(RaidKind raid);
    void TouchRankingRow(int x, int y);
    void ShowMembers(const _RANKDATA& side);
    void DrawRaid(RaidKind raid);
    void DrawRanking();
    void DrawMembers();
    void DrawRewards();
};
