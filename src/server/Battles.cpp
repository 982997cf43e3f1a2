/*
 * Keeps campaign progress, entry keys, side dungeon plays and hero dungeon fragments in step with
 * the server. Single answers and the combined one of CMD4011 use different key names for the same
 * figures, so both go through shared readers that write the globals. RebuildStageTable works apart
 * from the answers: it derives the open stages and the current position from g_ClearInfo.
 */
#include "server/Battles.h"

#include "core/Globals.h"
#include "core/Process.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "server/Balances.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_BattleState);
DEFINE_GLOBAL(g_BattleIdx);
DEFINE_GLOBAL(g_ClearInfo, 1, 0, 0);
DEFINE_GLOBAL(g_ClearStage);
DEFINE_GLOBAL(g_WorldIdx, 1);
DEFINE_GLOBAL(g_Stage, 1);
DEFINE_GLOBAL(g_Difficult);
DEFINE_GLOBAL(g_DungeonKey, 200);
DEFINE_GLOBAL(g_AreaKey, 100);
DEFINE_GLOBAL(g_PvpKey, 20);
DEFINE_GLOBAL(g_EnterWait);
DEFINE_GLOBAL(g_InfinityKey, kDailyInfinityPlays);
DEFINE_GLOBAL(g_MemoryKey, kDailyMemoryPlays);
DEFINE_GLOBAL(g_DiceKey, kDailyDicePlays);
DEFINE_GLOBAL(g_InfinityFloor, 1);
DEFINE_GLOBAL(g_HeroRechargeCnt);
DEFINE_GLOBAL(g_HeroPiece);

namespace {

// This is 79, the last stage of world 8. The rows of g_ClearStage are longer, with 100 entries.
constexpr int kLastStageIndex = kWorlds * kStagesPerWorld - 1;
constexpr int kAutoStagesPerWorld = 100;  // the idle battle's stage is sent as world * 100 + stage
constexpr size_t kShortestStartTime = 7;

// Opens the stages up to `highest` and closes the rest of that world. With 0 or less, the first world is closed.
void OpenStages(std::span<int32_t> open, int highest) {
    // With highest at 23, end is 30: indexes 0 to 23 open, 24 to 29 close, and later worlds keep
    // what they had. From -10 downwards nothing is touched.
    if (highest <= -kStagesPerWorld) return;
    const int end = (std::max(highest, 0) / kStagesPerWorld + 1) * kStagesPerWorld;
    for (int index = 0; index < end; ++index) open[index] = highest >= 1 && index <= highest ? 1 : 0;
}

// The key names are parameters because the same state arrives under long names in one answer and
// short ones in another. Rows of other battle types are ignored.
void ReadBattleState(const Row& row, std::string_view typeKey, std::string_view stageKey, std::string_view startKey) {
    if (row.Int(typeKey) != RB_AUTO) return;
    const int stage = std::max(row.Int(stageKey), 1);
    // A stage of 305 is world 3, stage 5.
    g_AutoWorldIdx = stage / kAutoStagesPerWorld;
    g_AutoStage = stage % kAutoStagesPerWorld;

    const auto started = row.Text(startKey);
    // Without a usable start time the world and stage are still taken, but the timer and the
    // auto-play flag stay as they were.
    if (started.size() < kShortestStartTime) return;
    ServerTime start;
    start.Read(started);
    g_AutoTimer = start.InPseudoSeconds();
    g_bAutoPlay = 1;
}

// The last row wins, and without rows the keys keep their values.
void ReadKeys(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        g_AreaKey = row.Int("fb_lt");
        g_PvpKey = row.Int("ab_lt");
        g_DungeonKey = row.Int("av_lt");
    }
}

// Takes plays made and stores plays left, so 3 memory plays leave 7. The 64-bit parameters keep
// the subtraction from overflowing whatever 32-bit figure a row holds.
void SetPlaysMade(int64_t infinity, int64_t memory, int64_t dice) {
    g_InfinityKey = kDailyInfinityPlays - infinity;
    g_MemoryKey = kDailyMemoryPlays - memory;
    g_DiceKey = kDailyDicePlays - dice;
}

// After a battle of the hero dungeon, this is what brings its window back. The day's poll may bring it while that
// battle is still to load or under way, and must leave it a battle of the hero dungeon.
void ReadFragments(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // A row whose gidx has no place in the table is skipped.
        if (int32_t* fragments = row.Place(g_HeroPiece, "gidx")) *fragments = row.Int("cnt");
    }
    const bool battling = g_ProcState == PS_BATTLE || NextState == PS_BATTLE;
    if (g_BattleState != BS_HERO_DUNGEON || battling) return;
    // Leaving the hero dungeon state here also means that a second answer does not post the
    // message again.
    g_BattleState = BS_CAMPAIGN;
    PostMess(SM_HERO_DUNGEON_STATE);
}

}  // namespace

void RebuildStageTable() {
    int position = 0;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        int32_t& highest = g_ClearInfo[difficulty];
        // The cap at 99 keeps OpenStages inside the table when the stored figure is too high.
        highest = std::min<int>(highest, std::ssize(g_ClearStage[difficulty]) - 1);
        OpenStages(g_ClearStage[difficulty], highest);
        // Later passes overwrite earlier ones, so the position comes from the hardest difficulty
        // with progress.
        if (highest >= 1) position = highest;
    }
    // The last stage of one difficulty opens the first of the next, unless that is open already.
    // This must follow the loop above, which fills the entries tested here.
    for (int harder = 1; harder < kDifficulties; ++harder) {
        if (g_ClearStage[harder - 1][kLastStageIndex] != 1 || g_ClearStage[harder][0] != 0) continue;
        g_ClearStage[harder][0] = 1;
        // 1 and not 0, because OpenStages takes 0 as closed and would shut the difficulty again on
        // the next rebuild.
        g_ClearInfo[harder] = 1;
        position = 0;
    }
    // Position 23 is world 3, stage 4; position 0 is world 1, stage 1.
    g_WorldIdx = position / kStagesPerWorld + 1;
    g_Stage = position % kStagesPerWorld + 1;

    // With no progress at all, the first stage of the easiest difficulty is opened so that there
    // is something to play.
    if (g_ClearInfo[0] == 0) g_ClearInfo[0] = g_ClearStage[0][0] = 1;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        // The hardest difficulty with an open first stage ends up selected.
        if (g_ClearStage[difficulty][0] == 1) g_Difficult = difficulty;
    }
}

void CHttpCtrl::SendCheckBattle(int battleType) { Queue(UserCommand("CMD4001").Add("battle_type", battleType)); }

int CHttpCtrl::RecvCheckBattle(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& row : Rows("battle", SCAN_ALL_OBJECTS))
        ReadBattleState(row, "battle_type", "stage", "battle_start_time");
    return RC_OK;
}

void CHttpCtrl::SendStartBattle(int battleType, int stage, int difficulty) {
    Command command = UserCommand("CMD4002");
    command.Add("battle_type", battleType).Add("stage", stage).Add("difficulty", difficulty);
    Queue(battleType == RB_AUTO ? command.Add("battle_start_time", 1) : command);
}

int CHttpCtrl::RecvStartBattle(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const int battleType = Convert_JsontoInt(answer, "battle_type");
    if (battleType == RB_CAMPAIGN) g_DungeonKey = Convert_JsontoInt(answer, "av_lt");
    // The idle battle is timed from the arrival of the answer by the local clock. A later state
    // answer with a start time replaces this.
    if (battleType == RB_AUTO) g_AutoTimer = g_Util->GetCurTimeLong();
    return RC_OK;
}

void CHttpCtrl::SendEndBattle(int battleSeq, int battleKind) {
    Queue(UserCommand("CMD4003").Add("battle_seq", battleSeq).Add("battle_kind", battleKind));
}

void CHttpCtrl::SendGetKeyState() { Queue(UserCommand("CMD4004")); }

int CHttpCtrl::RecvGetKeyState(Answer answer) {
    if (Result(answer) == RC_OK) ReadKeys(Rows("limit", SCAN_ALL_OBJECTS));
    return Result(answer);
}

void CHttpCtrl::SendBuyKey(int keyType) {
    // The words stand in the order of KeyType, so KEY_DUNGEON, which is 3, picks entry 2, "av_lt".
    constexpr std::array<const char*, 3> kKeyWords{"fb_lt", "ab_lt", "av_lt"};
    if (InRange(keyType, KEY_AREA, KEY_DUNGEON)) Queue(UserCommand("CMD4005").Add(kKeyWords[keyType - KEY_AREA], 1));
}

int CHttpCtrl::RecvBuyKey(Answer answer) {
    if (RecvGetKeyState(answer) != RC_OK) {
        ShowTextPopup(PK_NOTICE, "Notice", Localized("It fails to make purchase.", "구매에 실패하였습니다."));
        return Result(answer);
    }
    // An answer without a diamond figure yields this value, and the balance is then left as it is.
    constexpr int kNotNamed = -100;
    if (const int diamonds = Convert_JsontoInt(answer, "diamond", "-100"); diamonds != kNotNamed) g_Diamond = diamonds;
    return RC_OK;
}

void CHttpCtrl::SendGetDuengenKey() { Queue(UserCommand("CMD4006")); }

int CHttpCtrl::RecvGetDuengenKey(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& row : Rows("data", SCAN_ALL_OBJECTS)) {
        SetPlaysMade(row.Int("infinite_played"), row.Int("memory_played"), row.Int("dice_played"));
    }
    return RC_OK;
}

void CHttpCtrl::SendUseDuengenKey(int dungeonType) { Queue(UserCommand("CMD4007").Add("dungeon_type", dungeonType)); }

int CHttpCtrl::RecvUseDuengenKey(Answer answer) {
    // Cleared before the result is looked at, so that a refusal also ends the wait and another
    // entry can be asked for.
    g_EnterWait = 0;
    if (Result(answer) != RC_OK) return Result(answer);
    // The order must follow DungeonType, since the answer's number picks the entry: 1 sets
    // g_MemoryKey. The default of 9000 lies outside the array, so an answer without a type changes
    // nothing. Here left_limit is already the plays left.
    const std::array playsLeft{&g_InfinityKey, &g_MemoryKey, &g_DiceKey};
    const int dungeonType = Convert_JsontoInt(answer, "dungeon_type", "9000");
    if (HasIndex(playsLeft, dungeonType)) *playsLeft[dungeonType] = Convert_JsontoInt(answer, "left_limit");
    return RC_OK;
}

void CHttpCtrl::SendGetHeroDuengState() { Queue(UserCommand("CMD4008")); }

int CHttpCtrl::RecvGetHeroDuengState(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    g_HeroRechargeCnt = Convert_JsontoInt(answer, "counts");
    ReadFragments(Rows("data", SCAN_ARRAY));
    return RC_OK;
}

void CHttpCtrl::SendUpdateHeroDuengState(int heroNumber, int fragments) {
    Queue(UserCommand("CMD4009").Add("gidx", heroNumber).Add("cnt", fragments));
}

void CHttpCtrl::SendHeroDuengStart(int entryNumber) {
    // Entry 4 sends counts 4 and rch 3. Widening first keeps the subtraction from overflowing at
    // the lowest int.
    Queue(UserCommand("CMD4010").Add("counts", entryNumber).Add("rch", int64_t{entryNumber} - 1));
}

void CHttpCtrl::SendGetKeyInfo() { Queue(UserCommand("CMD4011")); }

// Even a refusal is applied as far as it goes, but one that names no count must not make the hero dungeon free.
int CHttpCtrl::RecvGetKeyInfo(Answer answer) {
    if (Result(answer) == RC_OK || !Convert_JsontoChar(answer, "fr_ct").empty()) {
        g_HeroRechargeCnt = Convert_JsontoInt(answer, "fr_ct");
    }
    // These take their sections from the received text and ignore the result code. The caller gets
    // RC_OK even after a refusal.
    RecvCheckBattle2();
    RecvGetKeyState2();
    RecvGetDuengenKey2();
    RecvGetHeroDuengState2();
    RecvGetRaidSate2();
    return RC_OK;
}

void CHttpCtrl::RecvCheckBattle2() {
    for (const Row& row : Rows("bt_st", SCAN_ARRAY)) ReadBattleState(row, "bt", "st", "bst");
}

void CHttpCtrl::RecvGetKeyState2() { ReadKeys(Rows("ky_ct", SCAN_FIRST_OBJECT)); }

void CHttpCtrl::RecvGetDuengenKey2() {
    for (const Row& row : Rows("dgn", SCAN_FIRST_OBJECT))
        SetPlaysMade(row.Int("if_pd"), row.Int("mr_pd"), row.Int("dc_pd"));
}

void CHttpCtrl::RecvGetHeroDuengState2() { ReadFragments(Rows("frag", SCAN_ARRAY)); }
