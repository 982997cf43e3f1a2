// The one place that knows every window of the lobby.

#include "core/Numbers.h"
#include "lobby/WindowLink.h"
#include "lobby/base/ResearchWindow.h"
#include "lobby/campaign/BattleWindow.h"
#include "lobby/hero/HeroWindow.h"
#include "lobby/item/ItemWindow.h"
#include "lobby/option/OptionWindow.h"
#include "lobby/shop/ShopWindow.h"
#include "lobby/shop/SummonWindow.h"
#include "social/ChatWindow.h"
#include "social/DungeonWindow.h"
#include "social/HeroDungeonWindow.h"
#include "social/MailWindow.h"
#include "social/MissionWindow.h"
#include "social/PowerGameWindow.h"
#include "social/PvpWindow.h"
#include "social/RaidWindow.h"
#include "social/friends/FriendWindow.h"
#include "social/guild/GuildWindow.h"

template <typename Window>
void CLobby::Attach(Window*& field, LobbyWindow number, CloseCode closeCode) {
    // The window is a member of its link, so the field stays valid for as long as the link lives.
    // Moving the unique_ptr hands over ownership without moving the window, but the address has to
    // be taken first, as link is null afterwards.
    auto link = std::make_unique<LinkTo<Window>>(closeCode);
    field = &link->window;
    links[number] = std::move(link);
}

void CLobby::CreateWindows() {
    // A window without a close code closes itself at once.
    Attach(heroWindow, LW_HERO, CLOSE_HERO);
    Attach(itemWindow, LW_ITEM, CLOSE_ITEM);
    Attach(guildWindow, LW_GUILD, CLOSE_GUILD);
    Attach(friendWindow, LW_FRIEND, CLOSE_FRIEND);
    Attach(mailWindow, LW_MAIL, CLOSE_MAIL);
    Attach(missionWindow, LW_MISSION, CLOSE_MISSION);
    Attach(chatWindow, LW_CHAT);
    Attach(researchWindow, LW_RESEARCH, CLOSE_RESEARCH);
    Attach(battleWindow, LW_CAMPAIGN, CLOSE_CAMPAIGN);
    Attach(pvpWindow, LW_PVP, CLOSE_PVP);
    Attach(powerGameWindow, LW_AREA, CLOSE_AREA);
    Attach(raidWindow, LW_RAID);
    Attach(heroDungeonWindow, LW_HERO_DUNGEON);
    Attach(dungeonWindow, LW_DUNGEON, CLOSE_DUNGEON);
    Attach(shopWindow, LW_SHOP, CLOSE_SHOP);
    Attach(summonWindow, LW_SUMMON, CLOSE_SUMMON);
    Attach(optionWindow, LW_OPTION, CLOSE_OPTION);
}

WindowLink* CLobby::Link(int window) const { return HasIndex(links, window) ? links[window].get() : nullptr; }

std::vector<int> CLobby::Windows() const {
    std::vector<int> windows{LW_BUILD_SHOP};
    // The numbers have gaps, 18 to 20 among them, so a slot may be empty.
    for (int window = LW_BUILD_SHOP + 1; window < static_cast<int>(links.size()); ++window) {
        if (links[window]) windows.push_back(window);
    }
    return windows;
}

void CLobby::OpenWindow(LobbyWindow window, int mode) {
    WindowLink* link = Link(window);
    if (link == nullptr) return;
    // Set before Open, so the window's Load and Create already run with it as the current one.
    windowState = window;
    link->Open(mode);
}

void CLobby::CloseWindow() {
    if (WindowLink* link = OpenLink()) link->Destroy();
    windowState = LW_NONE;
}

// Runs at the end of Draw, so a window lives through the frame in which its close button fired.
void CLobby::DeleteCtrl() {
    // Taken and cleared first, so a code stored while a window is destroyed or opened below is
    // kept for the next call.
    const int code = deleteCode;
    deleteCode = CLOSE_NOTHING;
    if (code == CLOSE_NOTHING) return;

    // No window is attached with CLOSE_CAMPAIGN_FOR_HERO, so it is turned into the code that the
    // campaign window has.
    const int closing = code == CLOSE_CAMPAIGN_FOR_HERO ? CLOSE_CAMPAIGN : code;
    OfferToWindows([&](WindowLink& link) {
        if (link.closeCode != closing) return false;
        link.Destroy();
        windowState = LW_NONE;
        return true;
    });

    // The detour takes two calls: 635 destroys the campaign, opens the hero window and notes
    // LW_CAMPAIGN; a later 71 destroys the hero window and reopens the campaign. Resetting
    // returnWindow to -1 lets the next close of the hero window end in the lobby.
    if (code == CLOSE_CAMPAIGN_FOR_HERO) {
        OpenWindow(LW_HERO);
        returnWindow = LW_CAMPAIGN;
    } else if (code == CLOSE_HERO && returnWindow == LW_CAMPAIGN) {
        OpenWindow(LW_CAMPAIGN);
        returnWindow = -1;
    }
}
