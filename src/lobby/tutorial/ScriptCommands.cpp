// What a script's entries do.

#include "core/Inventory.h"
#include "core/Process.h"
#include "lobby/base/WorldMap.h"
#include "lobby/tutorial/ScriptManager.h"
#include "server/Account.h"
#include "server/Balances.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "toolkit/Font.h"

namespace {
// What the player holds at the end, beyond the first hero, whom the server already knows.
constexpr int kSummonedHero = 1;
// UpDateTutorialEnd reports item rows 0 to 2 and no further ones.
constexpr int kGiftRows = 3;

// Pages before the last are only remembered. Page 3 ends the tutorial: the finish is sent first,
// then what the player holds by UpDateTutorialEnd, and the achievement check comes after both.
void TurnToPage(int page) {
    g_ScriptPage = page;
    if (page != kLastScriptPage) return;
    g_HttpCtrl->SendUpdateTutorial(TUTORIAL_FINISH);
    g_bUpdateAllow = 1;
    CScriptManager::UpDateTutorialEnd();
    g_HttpCtrl->SendCheckAchieve();
    g_firstShowDaily = 1;
}
}  // namespace

// Process calls this on each pass for an entry of the running group that is not done. The
// `started` flag separates the first call, which has the effect, from later ones, which only wait.
// SetCurrentCondition clears it, so the entry works again when its condition is restarted.
bool CScriptManager::Run(ScriptEntry& entry) {
    const bool first = !entry.started;
    entry.started = true;
    switch (entry.command) {
        case SCMD_TALK:
            if (first) ShowTalk(entry.text);
            return false;  // the player's tap completes it
        // The first pass loads the counter and each later pass takes one off. A product of 30
        // therefore completes on the 31st pass, and a product of 0 on the first.
        case SCMD_WAIT: waitCounter = first ? entry.a * FIXFRAME : waitCounter - 1; return waitCounter <= 0;
        default: Apply(entry); return InRange(entry.command, SCMD_TALK, SCMD_LOCK);
    }
}

void CScriptManager::Apply(const ScriptEntry& entry) {
    const int a = entry.a;
    const int b = entry.b;
    switch (entry.command) {
        case SCMD_GIVE: g_Inventory->InsertItem(a, b); break;
        case SCMD_HAND: SetHand(entry); break;
        case SCMD_PAGE: TurnToPage(a); break;
        case SCMD_CLICK_AREA: SetClickArea(entry); break;
        case SCMD_EVENT: event = a; break;
        case SCMD_AWAIT_CONTROL:
            awaitedControl = a;
            awaitedControlValue = b;
            break;
        case SCMD_SWITCH:
            if (HasIndex(g_GameSwitch, a)) g_GameSwitch[a] = b;
            break;
        case SCMD_BUILDING: SetBuildingRule(a, b); break;
        case SCMD_MAP:
            // Only the pair -1000, -1000 releases the map. If just one of the two has that value,
            // the map is still held and scrolled.
            mapHold = a != kReleaseMap || b != kReleaseMap;
            if (mapHold != 0) PostMess(SM_TUTO_SCROLL, a, b);
            break;
        case SCMD_LOCK:
            // With b at 1 control a is locked; any other b lifts the lock, whatever a is.
            g_ButtonExeCtrl = b == 1;
            g_ButtonExeCtrlIdx = b == 1 ? a : kNone;
            break;
        default: break;
    }
}

// The talk stays open until TouchIn closes it. TouchIn completes the entry at currentEntry, so a
// talk has to be the first entry of its group.
void CScriptManager::ShowTalk(std::string_view text) {
    talkShown = true;
    g_Font->SetSize(26);
    g_Font->SetConvertUTF8(false);
    g_Font->CreateTextFiled(text, 480, 0, 3, 35, kOpaque);
    g_Font->SetStreamText(1);
}

// Only slot 0 is used. A hand that is already visible keeps its place and style, so a script must
// hide it, or the player must tap, before another one can appear.
void CScriptManager::SetHand(const ScriptEntry& entry) {
    if (entry.c == kHideHand) {
        hands[0].counter = 0;
    } else if (hands[0].counter == 0) {
        hands[0] = {1, {entry.a, entry.b}, entry.c};
    }
}

// The text is "x1;y1;x2;y2;".
void CScriptManager::SetClickArea(const ScriptEntry& entry) {
    std::string_view rest = entry.text;
    std::array<int16_t, 4> sides{};
    for (int16_t& side : sides) {
        side = static_cast<int16_t>(ParseInt(rest));
        // Cuts off the number just read and its semicolon: "10;20;110;80;" becomes "20;110;80;".
        // Without a semicolon the whole rest goes. With an empty rest both operands of min are the
        // largest size_t, and adding 1 wraps to 0, so nothing is removed.
        rest.remove_prefix(std::min(rest.find(';'), rest.size() - 1) + 1);
    }
    clickArea = Rect::Between(sides[0], sides[2], sides[1], sides[3]);
    clickAreaId = entry.a;
}

// Blocks or unblocks taps on the first or second building; anything else awaits building kind a.
void CScriptManager::SetBuildingRule(int a, int b) {
    // Rule (1, 100) sets the first building's flag. A following (1, 5) finds the flag set and
    // clears it; a second (1, 5) finds it clear and falls through to await kind 1 with value 5.
    if (HasIndex(g_StopTouchBuild, a - 1) && (b == kBlockBuilding || g_StopTouchBuild[a - 1] == 1)) {
        g_StopTouchBuild[a - 1] = b == kBlockBuilding;
        return;
    }
    awaitedBuilding = a;
    awaitedBuildingValue = b;
}

void CScriptManager::UpDateTutorialEnd() {
    CInventory& bag = *g_Inventory;
    for (const int resource : {RES_FOOD, RES_GOLD, RES_LUMBER, RES_STONE, RES_GEM, RES_DIAMOND}) {
        g_HttpCtrl->SendUpdateResoruce(resource, BalanceOf(resource));
    }
    if (bag.Hero(kSummonedHero) != nullptr) g_HttpCtrl->SendInsertHero(kSummonedHero);
    for (int row = 0; row < kGiftRows; ++row) {
        const _INVENITEM* item = bag.Item(row);
        if (item != nullptr) g_HttpCtrl->SendInsertItem(item->seq, item->itemCode, item->level, 0, item->quantity);
    }

    g_HttpCtrl->UpdateMainParty();
    g_HttpCtrl->UpdateFastParty();
    g_HttpCtrl->UpdateMainHero();
    // The PvP party and each raid party start out equal to the main party.
    g_PvpPartyList = bag.party;
    g_RaidPartyList.fill(bag.party);
    g_HttpCtrl->SendUpdatePvpParty();

    g_HttpCtrl->SendUpdateBuild(BK_KEEP - 1, 1, 0);
    g_HttpCtrl->SendUpdateBuildInfo(kTutorialFarmSeq, BK_FARM, g_TempBuildPos[0], g_TempBuildPos[1], 1, 0);

    // New heroes are numbered after the highest one held: 7, 12 and 9 give 13, and an empty bag
    // gives 1.
    int64_t highestSeq = 0;
    for (int hero = 0; hero < bag.heroCount; ++hero) highestSeq = std::max<int64_t>(highestSeq, bag.HeroSeq(hero));
    bag.nextHeroSeq = Saturate(highestSeq + 1);
}
