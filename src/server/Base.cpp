/*
 * Turns the server's lists of buildings, building levels and research into global state, and
 * reports changes to them. The Send methods queue a command and return; the matching Recv method
 * later reads the answer. Placed buildings pass one at a time through g_BuildNetKey, while levels
 * and research go straight into arrays indexed by slot. g_BuildSeq is shared: the building list
 * sets it, and each accepted new placement moves it on.
 */
#include "server/Base.h"

#include <utility>

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_BuildInfo);
DEFINE_GLOBAL(g_BuildInfoCnt);
DEFINE_GLOBAL(g_bBuildSet);
DEFINE_GLOBAL(g_BuildingLv, Filled<int32_t, 20>(1));
DEFINE_GLOBAL(g_BuildNetKey);
DEFINE_GLOBAL(g_BuildSeq, 1);
DEFINE_GLOBAL(g_BuildMove);
DEFINE_GLOBAL(g_AreaLevel, 1);
DEFINE_GLOBAL(g_AttrLv, 1, 1, 1, 1, 1);
DEFINE_GLOBAL(g_AttSelect);
DEFINE_GLOBAL(g_BuildGetGold);
DEFINE_GLOBAL(g_BuildGetFood);
DEFINE_GLOBAL(g_BuildGetWood);
DEFINE_GLOBAL(g_BuildGetStone);
DEFINE_GLOBAL(g_BuildGetMagicStone);

namespace {

constexpr size_t kMaxListed = 100;
// In the level list and in CMD2005, building_index counts from 0, one below the BuildingKind. In
// the building list it is the kind itself.
constexpr int kKeepSlot = BK_KEEP - 1;
constexpr int32_t kUnreadTimePart = 1000;

constexpr std::array<const char*, kResearchRows> kResearchTiers{"05", "10", "20", "30", "40"};

// Row 2 with "effect" gives "level_20_effect". The row is not checked here, so callers must keep
// it within 0 to 4.
FixedText<1024> ResearchKey(int row, const char* figure) { return Format("level_%s_%s", kResearchTiers[row], figure); }

// A worker number below 1 means nobody and becomes -1 without a search. Other numbers become hero
// indexes in the inventory as it stands now.
_BUILDNETDATA ReadBuilding(const Row& row) {
    const int workerSeq = row.Int("tessarin_seq");
    return {.buildingIndex = row.Int("building_index"),
            .buildingSeq = row.Int("building_seq"),
            .worker = workerSeq >= 1 ? g_Inventory->FindHeroBySeq(workerSeq) : -1,
            .buildingLevel = row.Int("building_level"),
            .territoryLevel = row.Int("territory_level"),
            .locationX = row.Int("location_x"),
            .locationY = row.Int("location_y")};
}

// Never more than the whole duration: on the game clock the 1st follows a 31st by nothing at all.
int64_t UpgradeTimeLeft(int level, const ServerTime& start) {
    const int64_t elapsed = std::max<int64_t>(g_Util->GetCurTimeLong() - start.InPseudoSeconds(), 0);
    // The clock counts seconds and the timers milliseconds, so 90 seconds gone take off 90000.
    return level * kUpgradeMsPerLevel - elapsed * 1000;
}

}  // namespace

void CHttpCtrl::SendGetBuildInfo() { Queue(UserCommand("CMD2001")); }

int CHttpCtrl::RecvGetBuildInfo(Answer answer) {
    if (Result(answer) != RC_OK) return RecvUpdateTutorial(answer);
    const std::vector<Row> rows = SplitRows(recvBuf, "list", kMaxListed);
    int64_t lastSeq = 0;
    for (const Row& row : rows) {
        g_BuildNetKey = ReadBuilding(row);
        // Numbers 3, 7 and 5 leave 7 here, so the next new building gets 8. An empty list leaves
        // g_BuildSeq alone.
        lastSeq = std::max<int64_t>(lastSeq, g_BuildNetKey.buildingSeq);
        // The one global is overwritten by the next row, so the receiver must take what it needs
        // before then.
        PostMess(SM_BUILDING_RECORD);
    }
    if (!rows.empty()) g_BuildSeq = Saturate(lastSeq + 1);
    g_resouceTime = Saturate(-int64_t{g_resouceTime});  // the base stands now, so its production can be caught up
    return RC_OK;
}

// A worker of -1 goes out as 0, the reverse of what ReadBuilding does.
void CHttpCtrl::SendUpdateBuildInfo(int seq, int kind, int x, int y, int level, int workerSeq) {
    Queue(UserCommand("CMD2002")
              .Add("building_seq", seq)
              .Add("building_index", kind)
              .Add("location_x", x)
              .Add("location_y", y)
              .Add("tessarin_seq", workerSeq == -1 ? 0 : workerSeq)
              .Add("building_level", level));
}

// With g_BuildSeq at 12, an accepted new building makes it 13, while an accepted move adds one and
// takes it back. Reading the move flag also clears it, so it counts for one answer.
int CHttpCtrl::RecvUpdateBuildInfo(Answer answer) {
    int64_t seq = g_BuildSeq;
    if (Result(answer) == RC_OK) ++seq;
    if (std::exchange(g_BuildMove, 0) != 0) --seq;
    g_BuildSeq = Saturate(seq);
    return Result(answer);
}

void CHttpCtrl::SendDestroyBuild(int seq) { Queue(UserCommand("CMD2003").Add("building_seq", seq)); }

void CHttpCtrl::SendGetBuildLevel() { Queue(UserCommand("CMD2004")); }

int CHttpCtrl::RecvGetBuildLevel(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    ServerTime start;
    start.parts.fill(kUnreadTimePart);
    for (const Row& row : SplitRows(recvBuf, "list", kMaxListed)) {
        const int slot = row.Int("building_index");
        if (!HasIndex(g_BuildingLv, slot)) continue;
        const int level = std::clamp(row.Int("building_level"), 1, kMaxBuildingLevel);
        g_BuildingLv[slot] = level;
        if (slot == kKeepSlot) g_UserLv = level;
        // Rows with status 0 have no upgrade running, and a slot beyond the timers cannot have
        // one.
        if (row.Int("status") == 0 || !HasIndex(g_UpgradeTimer, slot)) continue;

        const auto began = row.Text("levelup_time");
        if (began.size() >= 2) start.Read(began);
        if (const int64_t left = began.size() >= 2 ? UpgradeTimeLeft(level, start) : 0; left > 0) {
            StartUpgradeTimer(slot, left);
        } else {
            // The upgrade ended while nobody was counting, or has no start time. The listed level
            // is the one before it, so 7 becomes 8, capped at the top level, and the server is
            // told.
            g_UpgradeTimer[slot] = kNoUpgrade;
            g_BuildingLv[slot] = std::min(level + 1, kMaxBuildingLevel);
            SendUpdateBuild(slot, g_BuildingLv[slot], 0);
        }
    }
    return RC_OK;
}

// A start sends only the status, and the level argument is ignored. Any other value of started
// sends the level with status 0.
void CHttpCtrl::SendUpdateBuild(int slot, int level, int started) {
    Command command = UserCommand("CMD2005").Add("building_index", slot);
    Queue(started == 1 ? command.Add("status", 1) : command.Add("building_level", level).Add("status", 0));
}

void CHttpCtrl::SendGetResarchState() { Queue(UserCommand("CMD7001")); }

int CHttpCtrl::RecvGetResarchState(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const Row research = CutObject(recvBuf, "skill");
    for (int row = 0; row < kResearchRows; ++row) {
        g_AttSelect[row] = research.Int(ResearchKey(row, "effect"));
        g_AttrLv[row] = std::max(research.Int(ResearchKey(row, "level")), 1);
    }
    return RC_OK;
}

// A positive level wins over the effect, and with neither positive nothing is sent. Effects are
// passed in from 1 but sent from 0, so 3 goes out as 2.
void CHttpCtrl::SendUpdateResarchState(int row, int effect, int level) {
    if (!HasIndex(kResearchTiers, row)) return;
    if (level > 0) {
        Queue(UserCommand("CMD7002").Add(ResearchKey(row, "level"), level));
    } else if (effect > 0) {
        Queue(UserCommand("CMD7002").Add(ResearchKey(row, "effect"), effect - 1));
    }
}
