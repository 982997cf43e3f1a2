#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Process.h"

class CBattleWindow;
class CBoxCtrl;
class CChatwindow;
class CDungeonWinodw;
class CFriendWindow;
class CGuildWindow;
class CHeroDungeonWindow;
class CHeroWindow;
class CItemWindow;
class CMailWindow;
class CMissionWindow;
class COptionWindow;
class CPowerGameWindow;
class CPvpWindow;
class CRaidWindow;
class CResearchWindow;
class CShopWindow;
class CSummonWindow;
class CUICtrl;
class CWorldMap;
class WindowLink;

enum LobbyWindow {
    LW_NONE = 0,
    LW_BUILD_SHOP = 1,  // no object: the lobby draws it itself
    LW_HERO = 2,
    LW_ITEM = 3,
    LW_SUMMON = 4,
    LW_SHOP = 5,
    LW_RESEARCH = 6,
    LW_CAMPAIGN = 7,
    LW_GUILD = 8,
    LW_AREA = 9,
    LW_PVP = 10,
    LW_FRIEND = 11,
    LW_OPTION = 12,
    LW_MAIL = 13,
    LW_CHAT = 14,
    LW_DUNGEON = 15,
    LW_MISSION = 16,
    LW_RAID = 17,
    LW_HERO_DUNGEON = 21,
};

// The buttons of the lobby itself. Each window answers the one that opens it.
enum MenuControl {
    UI_MENU_BUILD = 0,
    UI_MENU_HERO = 1,
    UI_MENU_ITEM = 2,
    UI_MENU_SUMMON = 3,
    UI_MENU_SHOP = 4,
    UI_MENU_RESEARCH = 5,
    UI_MENU_CAMPAIGN = 6,
    UI_MENU_AREA = 7,
    UI_MENU_PVP = 8,
    UI_MENU_GUILD = 9,
    UI_MENU_MAIL = 10,
    UI_MENU_CHAT = 11,
    UI_MENU_FRIEND = 12,
    UI_MENU_OPTION = 13,
    UI_HUD_SHOP = 19,
    UI_COMMUNITY = 701,
    UI_MENU_DUNGEON = 702,
    UI_MENU_MISSION = 723,
    UI_MENU_RAID = 745,
    UI_MENU_HERO_DUNGEON = 765,
};

// What a window stores in CLobby::deleteCode to be closed at the end of the frame's drawing.
enum CloseCode {
    CLOSE_NOTHING = -1,
    CLOSE_DUNGEON = 15,
    CLOSE_HERO = 71,
    CLOSE_ITEM = 90,
    CLOSE_SUMMON = 106,
    CLOSE_SHOP = 114,
    CLOSE_RESEARCH = 119,
    CLOSE_GUILD = 151,
    CLOSE_AREA = 196,
    CLOSE_PVP = 198,
    CLOSE_FRIEND = 212,
    CLOSE_CAMPAIGN = 633,
    CLOSE_CAMPAIGN_FOR_HERO = 635,  // the hero window opens instead, and leads back
    CLOSE_OPTION = 653,
    CLOSE_MAIL = 655,
    CLOSE_MISSION = 729,
};

enum OnboardingStage { TUTO_NONE = 0, TUTO_NICKNAME = 1, TUTO_FACTION = 2, TUTO_HERO = 3, TUTO_SCRIPT = 4 };

// The screen between battles: the base, the heads-up display, and at most one open window.
class CLobby : public IProcess {
public:
    CLobby();
    ~CLobby() override;

    void Draw() override;
    void Process() override;
    void Init() override;
    void Free() override;
    void TouchIn(int x, int y, int id) override;
    void TouchOut(int x, int y, int id) override;
    void TouchMove(int x, int y, int id) override;
    int SendMess(int type, int a, int b, int c) override;

    // Windows (Windows.cpp)
    void OpenWindow(LobbyWindow window, int mode = 0);  // Load, then Create(mode)
    void CloseWindow();                                 // at once; most windows set deleteCode instead
    void DeleteCtrl();
    // Every window that OpenWindow can open, the building shop among them, in their order.
    std::vector<int> Windows() const;

    // Starts the chat connection unless it stands.
    static void ConnectChat();

    // The building shop (base/BuildingShop.cpp)
    void CreateBuildingPop();
    void DrawBuilding();
    void ProcessBuilding() {}
    void DestroyBuilding();

    // The onboarding (tutorial/Onboarding.cpp)
    void MakeTutoPop(int stage);
    void SetTeamPop(int faction);
    void DrawTutoPop();
    void ProcessTutoPop();
    void TutoTouchin(int x, int y);
    void TutoTouchout(int x, int y);
    void TutoTouchmove(int x, int y);

    std::unique_ptr<CBoxCtrl> boxCtrl;
    // The windows live in `links`, as long as the lobby.
    CHeroWindow* heroWindow = nullptr;
    CItemWindow* itemWindow = nullptr;
    CSummonWindow* summonWindow = nullptr;
    CShopWindow* shopWindow = nullptr;
    CBattleWindow* battleWindow = nullptr;
    CResearchWindow* researchWindow = nullptr;
    CGuildWindow* guildWindow = nullptr;
    CPowerGameWindow* powerGameWindow = nullptr;
    CPvpWindow* pvpWindow = nullptr;
    CFriendWindow* friendWindow = nullptr;
    COptionWindow* optionWindow = nullptr;
    CMailWindow* mailWindow = nullptr;
    CChatwindow* chatWindow = nullptr;
    CDungeonWinodw* dungeonWindow = nullptr;
    CMissionWindow* missionWindow = nullptr;
    CRaidWindow* raidWindow = nullptr;
    CHeroDungeonWindow* heroDungeonWindow = nullptr;
    int32_t stripTouchX = 0;
    int32_t deleteCode = CLOSE_NOTHING;
    std::unique_ptr<CUICtrl> uiCtrl;
    std::unique_ptr<CWorldMap> worldMap;
    int32_t windowState = LW_NONE;
    int32_t returnWindow = -1;                // reopens when the hero window closes
    std::array<int32_t, 18> buildInfoOpen{};  // 1: that card of the building shop shows its description
    int32_t tutoStage = TUTO_NONE;
    int32_t tutoForce = -1;  // the three picks count from 1
    int32_t tutoHero = -1;
    int32_t tutoTeam = 0;
    int32_t tutoSkill = 0;

private:
    void CreateWindows();
    template <typename Window>
    void Attach(Window*& field, LobbyWindow number, CloseCode closeCode = CLOSE_NOTHING);
    WindowLink* Link(int window) const;
    WindowLink* OpenLink() const { return Link(windowState); }
    // Offers something to one window after the other, until one takes it.
    template <typename Offer>
    bool OfferToWindows(Offer offer) {
        for (const auto& link : links) {
            if (link && offer(*link)) return true;
        }
        return false;
    }

    void ReturnFromBattle();
    void OnControl(int id);
    void OnPopupAnswer(int kind, int value);
    void OnTextEntered(int type);
    void OnMessage(int type, int a, int b);
    bool OnBuildingShopControl(int id);
    void ExpandTerritory();
    void BuyBuilding(int kind);
    void ResumeOnboarding();
    bool OnOnboardingControl(int id);

    std::array<std::unique_ptr<WindowLink>, LW_HERO_DUNGEON + 1> links;
};
