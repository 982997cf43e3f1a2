/*
 * Advances what depends on the clock: building upgrades, production boosts, the wait for an
 * advertisement, the production report and the idle battle. MainFrame::CheckTimer runs them in
 * turn, and each works out from stored moments how much time has passed, so the calls need no
 * fixed rhythm. Upgrades count milliseconds down, while the others compare a start in seconds with
 * the present. Production goes to the server through g_HttpCtrl, or into the battle sums while a
 * battle runs.
 */
#include "core/Timers.h"

#include <span>
#include <utility>

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/MainFrame.h"
#include "core/Process.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/HttpCtrl.h"

DEFINE_GLOBAL(g_UpgradeTimer, Filled<int64_t, kUpgradeSlots>(kNoUpgrade));
DEFINE_GLOBAL(g_FastITem);
DEFINE_GLOBAL(g_ItemRemainTime);
DEFINE_GLOBAL(g_AdWaitTime);
DEFINE_GLOBAL(g_BuildTimer);
DEFINE_GLOBAL(g_CheckTimer);
DEFINE_GLOBAL(g_resouceTime);
DEFINE_GLOBAL(g_BuildGetGold2);
DEFINE_GLOBAL(g_BuildGetFood2);
DEFINE_GLOBAL(g_BuildGetWood2);
DEFINE_GLOBAL(g_BuildGetStone2);
DEFINE_GLOBAL(g_BuildGetMagicStone2);
DEFINE_GLOBAL(g_bAutoPlay);
DEFINE_GLOBAL(g_AutoTimer);
DEFINE_GLOBAL(g_AutoWorldIdx, 1);
DEFINE_GLOBAL(g_AutoStage, 1);
DEFINE_GLOBAL(g_GetAutoGold);
DEFINE_GLOBAL(g_GetAutoMagicStone);

struct UpgradeWatch {
    uint64_t countedUntil = 0;  // the millisecond clock that the slot's timer is exact for
    bool unannounced = false;   // finished, and the lobby has not been told yet
};

extern std::array<UpgradeWatch, kUpgradeSlots> g_UpgradeWatch;
DEFINE_GLOBAL(g_UpgradeWatch);

namespace {

constexpr int kUpgradeDoneTag = 120;
constexpr uint64_t kAdWaitSeconds = 900;
constexpr int kReportSeconds = 10;
constexpr int32_t kMaxProduction = 15000;
constexpr int64_t kMaxAutoReward = 1152000;
constexpr int kPowerPerRebirth = 100;
constexpr int kPowerPerBonus = 100;

// In the order of the boosts.
struct Source {
    const int32_t& production;
    int32_t& battleSum;
};
// The entries refer to the globals themselves, so a change of production shows here at once.
// ReportProduction indexes the table by Boost, which ties its order to that enum.
const Source kSources[] = {
    {g_BuildGetGold, g_BuildGetGold2},
    {g_BuildGetFood, g_BuildGetFood2},
    {g_BuildGetWood, g_BuildGetWood2},
    {g_BuildGetStone, g_BuildGetStone2},
    {g_BuildGetMagicStone, g_BuildGetMagicStone2},
};

// A clock that was set back gives a huge figure, so that nothing waits for it to return.
uint64_t SecondsSince(int64_t moment) { return static_cast<uint64_t>(g_Util->GetCurTimeLong() - moment); }

void RunUpgrades() {
    const uint64_t now = g_Util->_TimeGetTime();
    // Only the lobby reports a finished upgrade to the server, so the news waits for it.
    const bool lobbyListens = g_ProcState == PS_LOBBY && !IsLoading();
    for (int slot = 0; slot < kUpgradeSlots; ++slot) {
        UpgradeWatch& watch = g_UpgradeWatch[slot];
        // The mark moves on for idle slots too, so each pass takes off just the time since the
        // pass before.
        const auto elapsed = static_cast<int64_t>(now - std::exchange(watch.countedUntil, now));
        int64_t& left = g_UpgradeTimer[slot];
        // An idle slot holds -1 and has to be ruled out first, or it would count as finished.
        // Setting kNoUpgrade on completion keeps the level from rising again on the next pass.
        if (left != kNoUpgrade && (left -= elapsed) <= 0) {
            left = kNoUpgrade;
            g_BuildingLv[slot] = std::min(g_BuildingLv[slot] + 1, kMaxBuildingLevel);
            watch.unannounced = true;
        }
        // The flag is cleared only when the lobby listens; until then the short circuit leaves it
        // set for a later pass.
        if (lobbyListens && std::exchange(watch.unannounced, false)) PostMess(SM_UPGRADE_DONE, kUpgradeDoneTag, slot);
    }
}

void RunBoosts() {
    for (int64_t& start : g_FastITem) {
        if (start == 0) continue;
        // With several boosts running, the last one in the array leaves its figure here.
        g_ItemRemainTime = static_cast<int32_t>(SecondsSince(start));
        if (g_ItemRemainTime > kBoostSeconds) start = 0;
    }
}

bool Produces() {
    return IndexWhere(kSources, [](const Source& source) { return source.production > 0; }) >= 0;
}

void ReportProduction(int64_t reports, bool catchUp) {
    const auto amount = [&](Boost boost) {
        // The cap comes before the boosts, which multiply each other: 20000 becomes 15000, then
        // 30000 with its own boost and 60000 with BOOST_ALL as well. The 64-bit product is
        // narrowed at the end.
        int64_t value = std::min(kSources[boost].production, kMaxProduction);
        if (g_FastITem[boost] != 0) value *= 2;
        if (g_FastITem[BOOST_ALL] != 0) value *= 2;
        return Saturate(value * reports);
    };
    // The call takes wood before food and magic stone before stone, unlike the order of Boost.
    g_HttpCtrl->SendResouceAll2(amount(BOOST_GOLD), amount(BOOST_WOOD), amount(BOOST_FOOD), amount(BOOST_MAGIC_STONE),
                                amount(BOOST_STONE), catchUp ? 1 : 0);
}

void GatherInBattle() {
    for (const Source& source : kSources) {
        // A negative production adds nothing, and the boosts are not applied to these sums.
        source.battleSum = Saturate(int64_t{source.battleSum} + std::clamp(source.production, 0, kMaxProduction));
    }
}

void PollNewDay() {
    g_HttpCtrl->SendGetKeyState();
    g_HttpCtrl->SendGetDuengenKey();
    g_HttpCtrl->SendCheckDailyReward();
    g_HttpCtrl->SendCheckAchieve();
    g_HttpCtrl->SendGetHeroDuengState();
    --g_CheckTimer;
}

// Whether a report was queued.
bool RunReportTick() {
    if (g_bUpdateAllow == 0) return false;
    if (g_ProcState == PS_BATTLE) {
        GatherInBattle();
        return false;
    }
    if (g_CheckTimer > 0) PollNewDay();
    if (Produces()) ReportProduction(1, false);
    return Produces();
}

void RunProduction() {
    // A negative g_resouceTime is time owed: -3600 is sent as 360 reports in one request. The
    // exchange sets it to 0, so the same time is not reported twice; a rest below ten seconds is
    // dropped.
    if (g_resouceTime < 0 && g_bUpdateAllow != 0) {
        if (Produces()) ReportProduction(std::exchange(g_resouceTime, 0) / -kReportSeconds, true);
    } else if (SecondsSince(g_BuildTimer) >= kReportSeconds) {
        // Read before RunReportTick, which sends requests of its own. The silent mark is set only
        // if a report was queued and there was nothing in the count, or the mark was already set.
        const bool onlyBackground = g_HttpCtrl->count == 0 || g_HttpCtrl->silent != 0;
        g_HttpCtrl->silent = RunReportTick() && onlyBackground ? 1 : 0;
        g_BuildTimer = g_Util->GetCurTimeLong();
    }
}

int64_t AutoPower(const _INVENHERO& hero) {
    const auto base = static_cast<float>(g_UnitInfo->Unit(hero.unitCode).INT);
    const auto levels = static_cast<float>(int64_t{hero.level} - 1);
    // Each level above the first adds a tenth of the base: INT 50 at level 11 gives 100, and two
    // rebirths bring it to 300 before equipment.
    int64_t power = int64_t{hero.rebirth} * kPowerPerRebirth + Truncate(base + base * (levels * 0.1F));
    for (const int32_t item : hero.equip) {
        if (g_Inventory->Item(item) == nullptr) continue;
        // An item with negative INT counts as 0 rather than weakening the hero.
        power += std::max<int>(g_Inventory->ItemData(g_Inventory->GetItemDataSlot(item) + 1).INT, 0);
    }
    return power;
}

void RunAutoBattle() {
    if (g_bAutoPlay == 0 || g_AutoTimer == 0) return;
    int64_t power = 0;
    for (const int32_t index : std::span(g_Inventory->fastParty).first(kFastPartySize)) {
        if (const _INVENHERO* hero = g_Inventory->Hero(index)) power += AutoPower(*hero);
    }
    // A party below 100 power still gets a bonus of 1; 250 gives 2.
    const int64_t bonus = power / kPowerPerBonus != 0 ? power / kPowerPerBonus : 1;
    // Limited before the narrowing to int, so a huge elapsed time gives 2880 steps. The rewards
    // are computed afresh from the start of the battle: 95 seconds are 9 steps, and a rate of 5
    // with a bonus of 3 earns 72.
    const int steps = static_cast<int>(std::min<uint64_t>(SecondsSince(g_AutoTimer), kMaxAutoSeconds)) / kReportSeconds;
    const auto earned = [&](int rate) { return Saturate(std::min((rate + bonus) * steps, kMaxAutoReward)); };
    g_GetAutoGold = earned(g_Inventory->GetAutoRewardGold(g_WorldIdx, g_Stage));
    g_GetAutoMagicStone = earned(g_Inventory->GetAutoRewardMagicStone(g_WorldIdx, g_Stage));
}

}  // namespace

void StartUpgradeTimer(int slot, int64_t milliseconds) {
    if (!HasIndex(g_UpgradeTimer, slot)) return;
    g_UpgradeTimer[slot] = milliseconds;
    // Without this the next RunUpgrades would also take off the time that passed before the start.
    g_UpgradeWatch[slot].countedUntil = g_Util->_TimeGetTime();
}

void MainFrame::CheckTimer() {
    RunUpgrades();
    // Runs before RunProduction, so a boost that has just ended no longer doubles the report.
    RunBoosts();
    if (g_AdWaitTime != 0 && SecondsSince(g_AdWaitTime) > kAdWaitSeconds) g_AdWaitTime = 0;
    RunProduction();
    RunAutoBattle();
}
