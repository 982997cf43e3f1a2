/*
 * Loads the player's heroes and items from the server and sends changes to them back. The hero
 * list must come before the item list: items find their wearers by hero number, and then the
 * heroes' equipment turns from item numbers into item indexes. From then on indexes are used in
 * memory and turned back into sequence numbers for sending. Both loads also work out the next free
 * sequence number. Lists too long for one address are split over several commands.
 */
#include "server/Collection.h"

#include "core/Globals.h"
#include "core/Inventory.h"
#include "core/Process.h"
#include "core/UnitInfo.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_SummonPt);

namespace {

constexpr size_t kMaxLongHeroRows = 100;
constexpr size_t kMaxItemRows = 800;

// The two hero lists differ only in their key names, so one reader serves both with a different
// set of these.
struct HeroKeys {
    const char* seq;
    const char* unitCode;
    const char* level;
    const char* saleLock;
    const char* extraUpgrade;
    const char* rebirth;
    const char* equipPrefix;  // before the slot's number
};
constexpr HeroKeys kLongKeys{"tessarin_seq",  "tessarin_index", "tessarin_level", "sale_lock",
                             "extra_upgrade", "rebirth",        "item_0"};
constexpr HeroKeys kShortKeys{"g_sq", "g_id", "g_lv", "sl_lk", "ex_up", "rbth", "it_"};

// On the wire, and until the item list has come, a hero's equipment is item sequence numbers.
Command HeroCommand(const _INVENHERO& hero) {
    Command command = UserCommand("CMD3002");
    command.Add(kLongKeys.seq, hero.seq).Add(kLongKeys.unitCode, hero.unitCode).Add(kLongKeys.level, hero.level);
    command.Add(kLongKeys.saleLock, hero.saleLock).Add(kLongKeys.extraUpgrade, hero.extraUpgrade);
    command.Add(kLongKeys.rebirth, hero.rebirth == -1 ? 0 : hero.rebirth);
    for (int slot = 0; slot < kEquipSlots; ++slot) {
        // Slots count from 1 on the wire: slot 0 is sent as "item_01".
        command.Add(Format("%s%d", kLongKeys.equipPrefix, slot + 1), hero.equip[slot]);
    }
    return command;
}

_INVENHERO ReadHero(const Row& row, const HeroKeys& keys) {
    _INVENHERO hero{.unitCode = row.Int(keys.unitCode),
                    .level = row.Int(keys.level),
                    .saleLock = row.Int(keys.saleLock),
                    .rebirth = row.Int(keys.rebirth),
                    .extraUpgrade = row.Int(keys.extraUpgrade),
                    .seq = row.Int(keys.seq),
                    .fusion = row.Int("fsn")};
    for (int slot = 0; slot < kEquipSlots; ++slot)
        hero.equip[slot] = row.Int(Format("%s%d", keys.equipPrefix, slot + 1));
    if (const _UNITINFO* unit = g_UnitInfo->FindUnit(hero.unitCode)) {
        // The level is capped at what the unit's grade and extra upgrades allow. A hero whose unit
        // is unknown keeps the level as sent.
        hero.level = std::min(hero.level, Saturate(HeroLevelLimit(unit->grade, hero.extraUpgrade)));
    }
    return hero;
}

void ReadHeroes(const std::vector<Row>& rows, const HeroKeys& keys) {
    CInventory& bag = *g_Inventory;
    bag.heroCount = ReplaceTable(bag.heroes, rows, [&](const Row& row) { return ReadHero(row, keys); });
    // Numbers 4, 9 and 6 make the next one 10. The start at 1 makes it 2 for an empty list.
    int64_t lastSeq = 1;
    for (const _INVENHERO& hero : bag.heroes) lastSeq = std::max<int64_t>(lastSeq, hero.seq);
    bag.nextHeroSeq = Saturate(lastSeq + 1);
}

// Searches from the last hero back, so the later one wins if two share a number. Zero or an
// unknown number gives -1.
int FindWearer(int heroSeq) {
    int hero = heroSeq != 0 ? g_Inventory->heroCount - 1 : -1;
    while (hero >= 0 && g_Inventory->heroes[hero].seq != heroSeq) --hero;
    return hero;
}

void ReadItems(const std::vector<Row>& rows) {
    CInventory& bag = *g_Inventory;
    bag.items = {};
    bag.itemCount = 0;
    int64_t lastSeq = 1;
    for (const Row& row : rows) {
        const _INVENITEM item{.itemCode = row.Int("itix"),
                              .level = row.Int("itlv"),
                              .wearer = FindWearer(row.Int("gnsq")),
                              .quantity = row.Int("qn"),
                              .combine = row.Int("cmb"),
                              .seq = row.Int("itsq"),
                              .fsn = row.Int("fsn")};
        // Counted even for rows that are then left out, so that a new item never takes the number
        // of one the server still lists.
        lastSeq = std::max<int64_t>(lastSeq, item.seq);
        // Rows without a code or number are dropped, and so is what comes after the bag is full.
        // The kept items lie without gaps from index 0.
        if (item.itemCode > 0 && item.seq != 0 && bag.itemCount < kMaxItems) bag.items[bag.itemCount++] = item;
    }
    bag.nextItemSeq = Saturate(lastSeq + 1);
}

// May run only once for each hero list, after the items are in: a second run would take the
// indexes for sequence numbers. An empty slot changes from 0 to -1.
void TurnEquipmentIntoIndexes() {
    for (_INVENHERO& hero : g_Inventory->heroes) {
        if (hero.unitCode == 0) continue;
        for (int32_t& worn : hero.equip) {
            worn = worn == 0 ? -1 : IndexWhere(g_Inventory->items, [&](const auto& item) { return item.seq == worn; });
        }
    }
}

// The hero's slots decide: the server is never told when one item displaces another.
void ClearStaleWearers() {
    for (int index = 0; index < g_Inventory->itemCount; ++index) {
        _INVENITEM& item = g_Inventory->items[index];
        const _INVENHERO* wearer = g_Inventory->Hero(item.wearer);
        const int slot = g_Inventory->EquipSlotOf(item.itemCode);
        // If items 4 and 9 both name a hero whose slot holds 9, item 4 loses its wearer.
        if (wearer == nullptr || slot < 0 || wearer->equip[slot] != index) item.wearer = -1;
    }
}

Command ItemCommand(int seq, int code, int level, int combine, int quantity) {
    return UserCommand("CMD5002")
        .Add("item_seq", seq)
        .Add("item_index", code)
        .Add("item_level", level)
        .Add("combine_cnt", combine)
        .Add("quantity", quantity);
}

Command WornItemCommand(const _INVENITEM& item) {
    return ItemCommand(item.seq, item.itemCode, item.level, item.combine, item.quantity)
        .Add("tessarin_seq", g_Inventory->HeroSeq(item.wearer));
}

// The number keeps the groups apart in one command: group 2 uses "it2sq", "it2ix" and so on, with
// the wearer under "g2sq".
void AddItemGroup(Command& command, int number, const _INVENITEM& item) {
    const auto key = [&](const char* ending) { return Format("it%d%s", number, ending); };
    command.Add(key("sq"), item.seq).Add(key("ix"), item.itemCode).Add(key("lv"), item.level);
    command.Add(key("qn"), item.quantity).Add(key("cm"), item.combine).Add(key("fs"), item.fsn);
    command.Add(Format("g%dsq", number), g_Inventory->HeroSeq(item.wearer));
    // Items numbered below firstNewItemSeq are marked "u", those from it upwards "i".
    command.AddRaw(key("kd"), item.seq < g_Inventory->firstNewItemSeq ? "u" : "i");
}

void AnnounceSummonPoints() { PostMess(SM_SUMMON_POINTS, g_SummonPt >= kSummonRewardPoints ? 1 : 0); }

}  // namespace

// A list that one address cannot hold goes out as several commands.
void CHttpCtrl::QueueSeqList(std::string_view name, std::string_view key, const int* seqs, int seqCount) {
    // The length of the command with an empty list is measured once, and each piece is then added
    // to it with its comma.
    const size_t emptyLength = UserCommand(name).AddRaw(key, "").Url().size();
    for (int next = 0; next < seqCount;) {
        // The first number goes in without a length test, so every pass uses up at least one and
        // the loop ends. A count of 0 queues nothing.
        std::string list = std::to_string(seqs[next++]);
        for (; next < seqCount; ++next) {
            const std::string piece = Format(",%d", seqs[next]).c_str();
            if (emptyLength + list.size() + piece.size() > kMaxUrlLength) break;
            list += piece;
        }
        Queue(UserCommand(name).AddRaw(key, list));
    }
}

void CHttpCtrl::SendGetUserList() { Queue(UserCommand("CMD3001")); }

int CHttpCtrl::RecvGetUserList(Answer answer) {
    if (Result(answer) == RC_OK) ReadHeroes(SplitRows(recvBuf, "list", kMaxLongHeroRows), kLongKeys);
    return Result(answer);
}

void CHttpCtrl::SendGetUserList2() { Queue(UserCommand("CMD3001A")); }

int CHttpCtrl::RecvGetUserList2(Answer answer) {
    if (Result(answer) == RC_OK) ReadHeroes(SplitRows(recvBuf, "list", kMaxHeroes), kShortKeys);
    return Result(answer);
}

void CHttpCtrl::SendInsertHero(int hero) {
    _INVENHERO* held = g_Inventory->Hero(hero);
    if (held == nullptr) return;
    // This changes the held hero too, not just what is sent: -1 becomes 0 for good.
    if (held->rebirth == -1) held->rebirth = 0;
    // The equipment is turned into item numbers in a copy, because the held hero must keep its
    // indexes.
    _INVENHERO sent = *held;
    for (int32_t& worn : sent.equip) worn = g_Inventory->ItemSeq(worn);
    Queue(HeroCommand(sent).Add("fsn", sent.fusion));
}

// The item arguments are sequence numbers already and go out unchanged. The braces below follow
// the member order of _INVENHERO, where rebirth comes before extraUpgrade, the reverse of the
// parameters. A change to that struct's order would mix up the values.
void CHttpCtrl::SendInsertHero(int seq, int unitCode, int level, int saleLock, int extraUpgrade, int rebirth, int item1,
                               int item2, int item3, int item4, int item5, int item6) {
    Queue(HeroCommand(
        {unitCode, level, {item1, item2, item3, item4, item5, item6}, saleLock, rebirth, extraUpgrade, seq}));
}

void CHttpCtrl::SendDeleteHero(int seq) { Queue(UserCommand("CMD3003").Add("tessarin_seq", seq)); }

void CHttpCtrl::SendDeleteUnitList(const int* seqs, int seqCount) {
    QueueSeqList("CMD3003A", "gsq_list", seqs, seqCount);
}

// Both arrays must hold heroCount entries, as entry i of each describes the same hero. The keys
// count from 1, so the first hero is "g1sq" and "g1ix".
void CHttpCtrl::SendSummon(const int* unitCodes, const int* seqs, int heroCount, int paidWithDiamonds) {
    Command command = UserCommand("CMD3004").AddRaw("pay", paidWithDiamonds == 1 ? "d" : "g");
    for (int i = 0; i < heroCount; ++i) {
        command.Add(Format("g%dsq", i + 1), seqs[i]).Add(Format("g%dix", i + 1), unitCodes[i]);
    }
    Queue(command);
}

int CHttpCtrl::RecvSummon(Answer answer) {
    // The answer to a summon carries the new point total, so the point reader is used again and
    // the message follows only on success.
    if (RecvGetSummonPoint(answer) == RC_OK) AnnounceSummonPoints();
    return Result(answer);
}

void CHttpCtrl::SendGetSummonPoint() { Queue(UserCommand("CMD3005")); }

int CHttpCtrl::RecvGetSummonPoint(Answer answer) {
    if (Result(answer) == RC_OK) g_SummonPt = Convert_JsontoInt(answer, "pt");
    return Result(answer);
}

void CHttpCtrl::SendGetSummonReward() { Queue(UserCommand("CMD3006")); }

int CHttpCtrl::RecvGetSummonReward(Answer answer) {
    // A refused reward still returns RC_OK, with no popup, no item and no message.
    if (RecvGetSummonPoint(answer) != RC_OK) return RC_OK;
    const int code = Convert_JsontoInt(answer, "rw_ix");
    const int amount = Convert_JsontoInt(answer, "rw_ct");
    // Only the popup depends on the code being known; InsertItem is called either way.
    if (g_Inventory->FindItemData(code) != nullptr) ShowReward(code, amount);
    g_Inventory->InsertItem(code, amount);
    // Sent after the new total is stored, since the message tells whether the points still reach a
    // reward.
    AnnounceSummonPoints();
    return RC_OK;
}

void CHttpCtrl::SendHeroCombine(int stackSeq, int stackLeft, int heroSeq, int newUnitCode, int consumedSeq,
                                int gemChange) {
    Queue(UserCommand("CMD3007")
              .Add("itm_sq", stackSeq)
              .Add("itm_qt", stackLeft)
              .Add("gd_up", heroSeq)
              .Add("gd_idx", newUnitCode)
              .Add("gd_rm", consumedSeq)
              .Add("gem", gemChange));
}

void CHttpCtrl::SendGetItemList() { Queue(UserCommand("CMD5001A")); }

int CHttpCtrl::RecvGetItemList(Answer answer) {
    if (Result(answer) == RC_OK) {
        ReadItems(SplitRows(recvBuf, "list", kMaxItemRows));
        TurnEquipmentIntoIndexes();
    }
    // Runs after a refusal too. After a good answer it has to come last, because it compares item
    // indexes with the heroes' slots, which hold numbers until the step before.
    ClearStaleWearers();
    return Result(answer);
}

void CHttpCtrl::SendInsertItem(int seq, int code, int level, int combine, int quantity) {
    Queue(ItemCommand(seq, code, level, combine, quantity));
}

void CHttpCtrl::SendInsertItem(int item) {
    if (const _INVENITEM* held = g_Inventory->Item(item)) Queue(WornItemCommand(*held));
}

void CHttpCtrl::SendInsertItem2(int item) {
    if (const _INVENITEM* held = g_Inventory->Item(item)) Queue(WornItemCommand(*held).Add("fsn", held->fsn));
}

void CHttpCtrl::SendInsertItemList(const int* items, int itemCount) {
    Command command = UserCommand("CMD5002A");
    int groups = 0;
    for (int i = 0; i < itemCount; ++i) {
        // Indexes that hold no item are skipped without using up a group number.
        if (const _INVENITEM* held = g_Inventory->Item(items[i])) AddItemGroup(command, ++groups, *held);
    }
    // A command that is too long is given up and each half of the list tried on its own, so 9
    // items become 4 and 5, in the same order. A single group is queued whatever its length, which
    // ends the splitting.
    if (groups > 1 && command.Url().size() > kMaxUrlLength) {
        SendInsertItemList(items, itemCount / 2);
        SendInsertItemList(items + itemCount / 2, itemCount - itemCount / 2);
    } else if (groups > 0) {
        Queue(command);
    }
}

void CHttpCtrl::SendDeleteItem(int seq) { Queue(UserCommand("CMD5003").Add("item_seq", seq)); }

void CHttpCtrl::SendDeleteItemList(const int* seqs, int seqCount) {
    QueueSeqList("CMD5004", "item_seq_list", seqs, seqCount);
}
