/*
 * Turns items of the bag into what they hold: resources, heroes, gear, skills or a timed boost.
 * Use handles one item: UseOne picks a handler by item code, the handler grants the prize and
 * returns an Outcome, and Use then takes the spent count off the stack and shows the prize. Use10
 * takes a batch off the stack first, draws for each box and reports the touched rows in one call.
 * UseALL opens a whole stack of resource packs at once.
 */
#include <optional>
#include <span>

#include "core/Inventory.h"
#include "core/Timers.h"
#include "core/UnitInfo.h"
#include "core/Util.h"
#include "frames/share_t.h"
#include "platform/Platform.h"
#include "server/Balances.h"
#include "server/Battles.h"
#include "server/Decks.h"
#include "server/HttpCtrl.h"
#include "server/Missions.h"
#include "toolkit/Notices.h"

namespace {

constexpr size_t kMaxHeroesDrawn = 100;
constexpr size_t kMaxItemsDrawn = 110;

// Pieces needed to make one hero or gear item, indexed by grade - 1: grade 3 costs 40.
constexpr std::array<int, kMaxGrade> kPiecesByGrade{10, 20, 40, 60, 80, 100};

// The chance of each grade, in percent.
using GradeOdds = std::array<int, kMaxGrade>;
// Each set of odds must add up to 100, since RollGrade finds no grade for a roll beyond the sum.
constexpr GradeOdds kCommonOdds{40, 30, 20, 9, 1, 0};
constexpr GradeOdds kRareOdds{0, 0, 50, 40, 9, 1};

constexpr std::array<ResourceKind, 5> kPackResources{RES_GOLD, RES_FOOD, RES_LUMBER, RES_STONE, RES_GEM};
constexpr int kPackAmount = 1000;
constexpr int kBigPackAmount = 30000;

struct Prize {
    int code = 0;  // an item code, UNIT_ITEM_BASE + a unit code, or 0 for nothing
    int amount = 1;
};

// The entries are equally likely, so each of the 8 here comes up 12.5% of the time. Repeating an
// entry would raise its chance.
constexpr Prize kRandomBox1[] = {
    {HeroPieceOfGrade(5), 4}, {HeroPieceOfGrade(6), 4},   {GearPieceOfGrade(5), 4}, {GearPieceOfGrade(6), 4},
    {ITEM_ALL_BOOST, 4},      {ITEM_RARE_HERO_TICKET, 4}, {ITEM_RARE_GEAR_BOX, 4},  {ITEM_BOOK_PIECE, 4},
};
constexpr Prize kRandomBox2[] = {
    {HeroPieceOfGrade(5), 2}, {HeroPieceOfGrade(6), 2},   {GearPieceOfGrade(5), 2}, {GearPieceOfGrade(6), 2},
    {ITEM_ALL_BOOST, 2},      {ITEM_RARE_HERO_TICKET, 2}, {ITEM_RARE_GEAR_BOX, 2},  {HeroPieceOfGrade(4), 4},
    {GearPieceOfGrade(4), 4}, {ITEM_BIG_GOLD_PACK, 4},    {ITEM_BIG_FOOD_PACK, 4},  {ITEM_BIG_LUMBER_PACK, 4},
    {ITEM_BIG_STONE_PACK, 4}, {ITEM_BIG_GEM_PACK, 4},     {ITEM_BOOK_PIECE, 4},
};
constexpr Prize kRandomBox3[] = {
    {HeroPieceOfGrade(5), 2}, {HeroPieceOfGrade(6), 2},   {GearPieceOfGrade(5), 2}, {GearPieceOfGrade(6), 2},
    {ITEM_ALL_BOOST, 2},      {ITEM_RARE_HERO_TICKET, 2}, {ITEM_RARE_GEAR_BOX, 2},  {HeroPieceOfGrade(4), 4},
    {GearPieceOfGrade(4), 4}, {ITEM_BIG_GOLD_PACK, 2},    {ITEM_BIG_FOOD_PACK, 2},  {ITEM_BIG_LUMBER_PACK, 2},
    {ITEM_BIG_STONE_PACK, 2}, {ITEM_BIG_GEM_PACK, 2},     {GearPieceOfGrade(3), 4}, {HeroPieceOfGrade(3), 4},
    {ITEM_HERO_TICKET, 4},    {ITEM_GEAR_BOX, 4},         {ITEM_ENHANCE_BOOST, 2},  {ITEM_GRADE_PIECE, 2},
    {ITEM_AWAKEN_PIECE, 2},   {ITEM_GOLD_BOOST, 2},       {ITEM_FOOD_BOOST, 2},     {ITEM_LUMBER_BOOST, 2},
    {ITEM_STONE_BOOST, 2},    {ITEM_GEM_BOOST, 2},        {ITEM_BOOK_PIECE, 2},
};
constexpr Prize kRandomBox4[] = {
    {HeroPieceOfGrade(1)}, {GearPieceOfGrade(1)},  {HeroPieceOfGrade(4)}, {GearPieceOfGrade(4)}, {ITEM_BIG_GOLD_PACK},
    {ITEM_BIG_FOOD_PACK},  {ITEM_BIG_LUMBER_PACK}, {ITEM_BIG_STONE_PACK}, {ITEM_BIG_GEM_PACK},   {GearPieceOfGrade(3)},
    {HeroPieceOfGrade(3)}, {ITEM_HERO_TICKET},     {ITEM_GEAR_BOX},       {ITEM_GRADE_PIECE},    {ITEM_AWAKEN_PIECE},
    {ITEM_ENHANCE_PIECE},  {HeroPieceOfGrade(2)},  {GearPieceOfGrade(2)}, {ITEM_GOLD_BOOST},     {ITEM_FOOD_BOOST},
    {ITEM_LUMBER_BOOST},   {ITEM_STONE_BOOST},     {ITEM_GEM_BOOST},      {ITEM_GOLD_PACK},      {ITEM_FOOD_PACK},
    {ITEM_LUMBER_PACK},    {ITEM_STONE_PACK},      {ITEM_GEM_PACK},
};
constexpr std::span<const Prize> kRandomBoxes[] = {kRandomBox1, kRandomBox2, kRandomBox3, kRandomBox4};

// Magic stone of the idle battle by world: stages 1 to 5, and the later ones.
constexpr int kAutoMagicStone[kWorlds][2] = {{1, 1}, {2, 3}, {4, 5}, {6, 8}, {9, 10}, {10, 11}, {11, 12}, {11, 13}};
constexpr int kFirstLateStage = 6;

bool IsHeroTicket(int code) { return code == ITEM_HERO_TICKET || code == ITEM_RARE_HERO_TICKET; }
bool IsGearBox(int code) { return code == ITEM_GEAR_BOX || code == ITEM_RARE_GEAR_BOX; }
bool IsRandomBox(int code) { return InRange(code, ITEM_RANDOM_BOX_1, ITEM_RANDOM_BOX_4); }
bool IsBox(int code) { return IsHeroTicket(code) || IsGearBox(code) || IsRandomBox(code); }
bool IsHeroPiece(int code) { return InRange(code, ITEM_HERO_PIECE_1, ITEM_HERO_PIECE_6); }
bool IsGearPiece(int code) { return InRange(code, ITEM_GEAR_PIECE_1, ITEM_GEAR_PIECE_6); }
bool IsMaterialPiece(int code) {
    return code == ITEM_GRADE_PIECE || code == ITEM_AWAKEN_PIECE || code == ITEM_ENHANCE_PIECE;
}

// Subtracts the chances in turn from a roll of 0 to 99 until it drops below zero. With kCommonOdds
// a roll of 75 leaves 35, then 5, then -15 at index 2, which is grade 3. A chance of 0 can't be
// hit, as it doesn't lower the roll.
int RollGrade(const GradeOdds& odds) {
    int roll = platform::Random() % 100;
    return 1 + IndexWhere(odds, [&](int chance) { return (roll -= chance) < 0; });
}

// Picks evenly among the first rows of the grade, up to limit. Returns 0 when the table has none,
// which also keeps the modulo off an empty list.
template <typename Record>
int DrawOfGrade(const std::vector<Record>& table, int grade, size_t limit) {
    std::vector<int> codes;
    for (const Record& row : table) {
        if (row.grade == grade && codes.size() < limit) codes.push_back(row.code);
    }
    return codes.empty() ? 0 : codes[platform::Random() % codes.size()];
}

// Keeps 0 as 0: adding the base to it would turn "nothing" into a code.
Prize HeroPrize(int unitCode) { return {unitCode != 0 ? UNIT_ITEM_BASE + unitCode : 0}; }

// Tells the player when there is none.
bool CheckRoom(const CInventory& bag, bool forHero) {
    const bool room = forHero ? bag.HasHeroRoom() : bag.HasItemRoom();
    if (!room) ShowStorageFull();
    return room;
}

// What one ticket or box holds; nothing at all when it would not fit.
std::optional<Prize> DrawFromBox(const CInventory& bag, int code) {
    // An empty optional means no room, while a prize with code 0 means that the table has no row
    // of the rolled grade. Use10 tells the two apart.
    if (IsRandomBox(code)) {
        if (!CheckRoom(bag, false)) return std::nullopt;
        const std::span<const Prize> prizes = kRandomBoxes[code - ITEM_RANDOM_BOX_1];
        return prizes[platform::Random() % prizes.size()];
    }
    const int grade = RollGrade(code == ITEM_HERO_TICKET || code == ITEM_GEAR_BOX ? kCommonOdds : kRareOdds);
    if (!CheckRoom(bag, IsHeroTicket(code))) return std::nullopt;
    return IsHeroTicket(code) ? HeroPrize(bag.GetHeroCard(grade)) : Prize{bag.GetItemCard(grade)};
}

void CountOpened(int code, int count) {
    if (IsGearBox(code)) g_HttpCtrl->SetAchieve(ACH_ITEM_BOX, count);
    if (IsHeroTicket(code)) g_HttpCtrl->SetAchieve(ACH_SUMMON, count);
}

// The comparison with UNIT_ITEM_BASE alone decides between hero and item. A prize with code 0 must
// be filtered out before, as OpenBox, JoinPieces and Use10 do.
void Grant(CInventory& bag, Prize prize) {
    if (prize.code > UNIT_ITEM_BASE) {
        bag.InsertUnit(prize.code - UNIT_ITEM_BASE, true);
    } else {
        bag.InsertItem(prize.code, prize.amount);
    }
}

// Splits a resource pack's code into what it pays. The code must have passed IsResourcePack,
// because it indexes kPackResources unchecked.
struct Pack {
    explicit Pack(int code)
        : big(code >= ITEM_BIG_GOLD_PACK),
          resource(kPackResources[code - (big ? ITEM_BIG_GOLD_PACK : ITEM_GOLD_PACK)]),
          amount(big ? kBigPackAmount : kPackAmount),
          shownAs(big ? code : ItemOfResource(resource)) {}

    // Must stay the first field: fields are initialised in declaration order, and the other three
    // read it.
    bool big;
    ResourceKind resource;
    int amount;
    int shownAs;
};

// What using an item came to.
struct Outcome {
    int spent = 0;
    Prize prize{};
    bool isBook = false;  // the prize is a skill code
    bool reportsRow = true;
};

Outcome OpenPack(int code) {
    const Pack pack(code);
    g_HttpCtrl->SendUpdateResoruce(pack.resource, pack.amount);
    if (code == ITEM_STONE_PACK) AddToBalance(RES_STONE, pack.amount);
    return {1, {pack.shownAs, pack.amount}};
}

Outcome OpenBox(CInventory& bag, int code) {
    // No room and no row of the grade both become code 0 here, and the box is then kept.
    const Prize prize = DrawFromBox(bag, code).value_or(Prize{});
    if (prize.code == 0) return {};
    CountOpened(code, 1);
    Grant(bag, prize);
    return {1, prize};
}

Outcome JoinPieces(CInventory& bag, int code, int held) {
    if (!CheckRoom(bag, IsHeroPiece(code))) return {};
    const int needed = bag.GetMakePieceCnt(code);
    // Too few pieces spend nothing. Only for gear pieces does Use still call TakeFromStack, with
    // 0.
    if (held < needed) return {.reportsRow = IsGearPiece(code)};

    Prize prize{code - 1};  // a material stands just before its piece
    // The grade comes from the position in the run: ITEM_HERO_PIECE_1 + 2 draws a hero of grade 3
    // for 40 pieces.
    if (IsHeroPiece(code)) prize = HeroPrize(bag.GetHeroCard(code - ITEM_HERO_PIECE_1 + 1));
    if (IsGearPiece(code)) prize = {bag.GetItemCard(code - ITEM_GEAR_PIECE_1 + 1)};
    if (prize.code == 0) return {};
    Grant(bag, prize);
    return {needed, prize};
}

Outcome DrawBook(CInventory& bag, int needed, int held) {
    // The test of passiveCount also guards the modulo below against zero.
    if (!CheckRoom(bag, false) || held < needed || g_UnitInfo->passiveCount == 0) return {};
    const int skill = g_UnitInfo->passive[platform::Random() % g_UnitInfo->passiveCount];
    bag.InsertSkill(SKILL_ITEM_BASE + skill);
    return {needed, {skill}, true};
}

Outcome StartBoost(int boost) {
    // g_FastITem holds the start time of a boost, and its all-zero value means that none runs.
    if (g_FastITem != decltype(g_FastITem){}) {
        ShowTextPopup(PK_NOTICE, "",
                      Localized("Only one boost item can be used at a time",
                                "부스트 아이템은 한 번에 하나만 사용할 수 있습니다"));
        return {};
    }
    g_FastITem[boost] = g_Util->GetCurTimeLong();
    // The boost is sent counted from 1, and the time within the hour in seconds: 12 minutes 5
    // seconds become 725.
    g_HttpCtrl->SendUpdatePartyList(DECK_BOOST, boost + 1, g_Util->year, g_Util->month, g_Util->day, g_Util->hour,
                                    g_Util->minute * 60 + g_Util->second);
    return {1};
}

// The first match wins. A code that matches nothing yields an empty Outcome: nothing spent,
// nothing shown.
Outcome UseOne(CInventory& bag, int code, int held) {
    if (IsResourcePack(code)) return OpenPack(code);
    if (IsBox(code)) return OpenBox(bag, code);
    if (IsMaterialPiece(code) || IsHeroPiece(code) || IsGearPiece(code)) return JoinPieces(bag, code, held);
    if (code == ITEM_BOOK_BOX) return DrawBook(bag, 1, held);
    if (code == ITEM_BOOK_PIECE) return DrawBook(bag, bag.GetMakePieceCnt(code), held);
    if (InRange(code, ITEM_GOLD_BOOST, ITEM_ALL_BOOST)) return StartBoost(code - ITEM_GOLD_BOOST);
    return {};
}

void ShowOutcome(const Outcome& outcome) {
    const auto [code, amount] = outcome.prize;
    if (code <= 0) return;
    // Tested before the unit range, because a skill code has its own numbering and mustn't be
    // compared with UNIT_ITEM_BASE.
    if (outcome.isBook) return ShowNotice({SPR_SHARE_T, kSkillBookFrame}, code);
    if (code > UNIT_ITEM_BASE) return ShowNotice({SPR_SHARE_T, share_t::kNewHero}, code);
    ShowReward(code, amount);
}

}  // namespace

// Returns the prize's code, or 0 if there is none. A 0 doesn't prove that nothing was spent: a
// started boost takes one item and has no prize.
int CInventory::Use(int item) {
    if (Item(item) == nullptr) return 0;
    const Outcome outcome = UseOne(*this, items[item].itemCode, items[item].quantity);
    if (outcome.reportsRow) TakeFromStack(item, outcome.spent);
    ShowOutcome(outcome);
    return outcome.prize.code;
}

// Draws from up to kBatchUse boxes and leaves the prizes in useResult and useResultAmount, in the
// order drawn. Returns the last one's code.
int CInventory::Use10(int item) {
    useResult = {};
    useResultAmount = {};
    useResultCount = 0;
    firstNewItemSeq = nextItemSeq;
    if (Item(item) == nullptr) return 0;
    const int code = items[item].itemCode;
    const int taken = std::clamp(items[item].quantity, 0, kBatchUse);
    TakeFromStack(item, taken);
    if (!IsBox(code)) return 0;

    std::vector<int> rows;
    int blanks = 0;
    for (int draw = 0; draw < taken; ++draw) {
        const std::optional<Prize> prize = DrawFromBox(*this, code);
        if (prize && prize->code == 0) ++blanks;
        if (!prize || prize->code == 0) continue;
        useResult[useResultCount] = prize->code;
        useResultAmount[useResultCount++] = prize->amount;
        // Heroes go in one by one. Other prizes may share a row, so a row is listed once for the
        // common report.
        if (IsHeroTicket(code)) {
            Grant(*this, *prize);
        } else if (const int row = InsertItem10(prize->code, prize->amount); row >= 0 && IndexOf(rows, row) < 0) {
            rows.push_back(row);
        }
    }
    std::sort(rows.begin(), rows.end());
    g_HttpCtrl->SendInsertItemList(rows.data(), static_cast<int>(rows.size()));
    InsertItem(code, blanks);  // a grade that the table lacks costs nothing
    if (useResultCount == 0) return 0;
    // Blanks aren't counted: 10 tickets with 3 blanks and room for the rest report 7 and put 3
    // back.
    CountOpened(code, useResultCount);
    return useResult[useResultCount - 1];
}

int CInventory::UseALL(int item) {
    if (!IsResourcePack(HeldItemCode(item))) return DeleteItem(item, true);
    const Pack pack(items[item].itemCode);
    // One report carries 32 bits; the packs beyond that stay in the bag.
    const int opened = std::clamp(items[item].quantity, 0, std::numeric_limits<int32_t>::max() / pack.amount);
    // With big packs the limit is 2147483647 / 30000 = 71582, so the product can't overflow.
    g_HttpCtrl->SendUpdateResoruce(pack.resource, opened * pack.amount);
    TakeFromStack(item, opened);
    ShowReward(pack.shownAs, opened * pack.amount);
    return pack.shownAs;
}

int CInventory::GetHeroCard(int grade) const { return DrawOfGrade(g_UnitInfo->units, grade, kMaxHeroesDrawn); }

int CInventory::GetItemCard(int grade) const { return DrawOfGrade(itemData, grade, kMaxItemsDrawn); }

// Pieces needed for one result, or -1 for a code that has no such count.
int CInventory::GetMakePieceCnt(int code) const {
    if (IsHeroPiece(code)) return kPiecesByGrade[code - ITEM_HERO_PIECE_1];
    if (IsGearPiece(code)) return kPiecesByGrade[code - ITEM_GEAR_PIECE_1];
    switch (code) {
        case ITEM_GRADE_PIECE:
        case ITEM_ENHANCE_PIECE: return 50;
        case ITEM_AWAKEN_PIECE:
        case ITEM_UNUSED_PIECE:
        case ITEM_BOOK_PIECE: return 100;
        default: return -1;
    }
}

int CInventory::GetAutoRewardGold(int world, int stage) const {
    if (!InRange(world, 1, kWorlds)) return 0;
    // World 3, stage 7 and g_Difficult 1 give (6 + 1) * 2 = 14.
    return (2 * world + (stage >= kFirstLateStage ? 1 : 0)) * (g_Difficult + 1);
}

int CInventory::GetAutoRewardMagicStone(int world, int stage) const {
    if (!InRange(world, 1, kWorlds)) return 0;
    // Worlds count from 1 and the table from 0. World 3, stage 7 and g_Difficult 1 give 5 * 2 =
    // 10.
    return kAutoMagicStone[world - 1][stage >= kFirstLateStage ? 1 : 0] * (g_Difficult + 1);
}
