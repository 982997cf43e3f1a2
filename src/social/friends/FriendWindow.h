#pragma once

#include <cstdint>

#include "core/Text.h"
#include "server/Friends.h"
#include "social/BattleStart.h"
#include "social/DrawnControls.h"
#include "social/RowList.h"

class CLobby;

enum FriendControl {
    UI_FRIEND_CLOSE = 212,
    UI_FRIEND_LIST = 213,
    UI_FRIEND_SEARCH = 618,
    UI_FRIEND_CLEAR = 620,
    UI_COOP_REFRESH = 621,
    UI_COOP_SWITCH = 622,
    UI_COOP_TAKE = 626,
    UI_COOP_REWARD_CLOSE = 627,

    // + row
    UI_FRIEND_DELETE = UI_ROW_FIRST,
    UI_FRIEND_FIGHT = UI_ROW_SECOND,
    UI_FRIEND_HELP = UI_ROW_FOURTH,
    UI_REQUEST_DENY = UI_ROW_FIRST,
    UI_REQUEST_ACCEPT = UI_ROW_THIRD,
    UI_COOP_REWARD = 623,
    UI_FRIEND_ASK = 675,
};

enum FriendTab { FTAB_NONE = -1, FTAB_FRIENDS = 0, FTAB_FIND = 1, FTAB_REQUESTS = 2, FTAB_CAMPAIGNS = 3 };

// Friends, finding them, their requests, and the co-op campaigns. g_Friend holds whichever people the tab lists.
class CFriendWindow {
public:
    void Load();
    void Create(int newTab);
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

    // The three lists of people (FriendLists.cpp)
    void SetBattle(int row);
    void SetNeed(int row);
    void DelSet(int row);
    void DeleteFriend();
    void Search();
    void DelAll();

    // The campaigns (CoopCampaigns.cpp)
    void Present(int row);
    void SetStateToggle();

    int32_t isOpen = 0;
    int32_t tab = FTAB_NONE;
    bool friendsView = false;  // the campaign tab shows a page for each friend
    FixedText<100> searchName;
    int32_t selectedRow = 0;  // of the open confirmation or reward panel
    bool rewardPanelOpen = false;
    int32_t campaignPage = 0;  // 0 is the player's own, then one for each friend

private:
    void CreateFriends();
    void CreateFind();
    void CreateRequests();
    void CreateAskButtons();
    void FitList();
    void AskFriendship(int row);
    void DrawFriends();
    void DrawFind();
    void DrawRequests();
    bool OnListControl(int id);

    void CreateCampaigns();
    const _CAMPAIGNDATA& ShownCampaign(int row) const;
    const _FRIENDDATA* PageOwner() const;  // null on the player's own page
    void LoadCampaigns() const;
    void TurnPage(int x, int y);
    void TakeReward();
    void DrawCampaigns();
    void DrawPageOwner() const;
    void DrawRewardPanel();
    bool OnCampaignControl(int id);

    DrawnControls ui;
    CBattleStart intro;
};
