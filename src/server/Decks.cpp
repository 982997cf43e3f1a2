/*
 * Moves the player's parties and a few saved values between the game and the server, each as six
 * numbers under a kind. Received decks, single or in a list, go through ApplyDeck, which picks the
 * global or inventory field to write. The server knows heroes by sequence number and the game by
 * inventory index, so ApplyParty and StoreParty convert between the two. Publishing a party queues
 * two requests, first its members and then their stats. An opponent's party travels the other way
 * into g_OppBattleInfo, and its arrival moves the game on towards the battle.
 */
#include "server/Decks.h"

#include "battle/UnitCtrl.h"
#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Process.h"
#include "core/Timers.h"
#include "core/Util.h"
#include "server/Account.h"
#include "server/Base.h"
#include "server/Battles.h"
#include "server/Command.h"
#include "server/GuildContests.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"

DEFINE_GLOBAL(g_PvpPartyList, kEmptyParty);
DEFINE_GLOBAL(g_RaidPartyList, kEmptyParty, kEmptyParty, kEmptyParty);
DEFINE_GLOBAL(g_UpdatePvp);
DEFINE_GLOBAL(g_OppBattleInfo);

namespace {

using Deck = std::array<int32_t, kPartySize>;

constexpr int kBookSkill = 4;  // the entry of an opponent's skills that holds the book's item code

// Pairs a key with the CUnitCtrl total sent under it. AddStatGroup appends the slot, so "at"
// becomes "at1" for the first hero.
struct UploadedStat {
    const char* key;
    int (CUnitCtrl::*total)(int) const;
};
constexpr UploadedStat kUploadedStats[] = {
    {"at", &CUnitCtrl::GetTotalAtk2},    {"df", &CUnitCtrl::GetTotalDef2},        {"cr", &CUnitCtrl::GetTotalCri2},
    {"dn", &CUnitCtrl::GetTotalGuard2},  {"sp", &CUnitCtrl::GetTotalSPD2},        {"rs", &CUnitCtrl::GetTotalRegist2},
    {"hp", &CUnitCtrl::GetTotalHP2},     {"drt", &CUnitCtrl::GetTotalDirectAtk2}, {"it", &CUnitCtrl::GetTotalINT2},
    {"av", &CUnitCtrl::GetTotatlAvoid2},
};

// Places count from 0 in the code and from 1 in the key, so place 0 gives "tessarin_01".
FixedText<1024> DeckKey(int place) { return Format("tessarin_%02d", place + 1); }

// A place whose hero is not in the collection keeps what it had.
void ApplyParty(std::span<int32_t> party, const Deck& seqs) {
    // The party may be shorter than the deck but must not be longer, since the same index reads
    // both.
    for (size_t place = 0; place < party.size(); ++place) {
        const int hero = seqs[place] != 0 ? g_Inventory->FindHeroBySeq(seqs[place]) : -1;
        // Sequence number 0 empties the place by storing -1 without a search. For any other number
        // a negative search result is not stored.
        if (seqs[place] == 0 || hero >= 0) party[place] = hero;
    }
}

// After its first value, a timed deck holds the year since 1900, month from 0, day, hour and second of the hour.
int64_t MomentOf(const Deck& deck) {
    // The minutes are passed as 0 because deck[5] already includes them: 30 minutes and 15 seconds
    // past the hour arrive as 1815.
    return static_cast<int32_t>(PseudoSeconds(deck[1], deck[2], deck[3], deck[4], 0, deck[5]));
}

// Kinds that fit no case end in the default branch and change nothing there unless they fall in
// the raid range. That covers DECK_GUILD_BATTLE and the fallback of -1 that RecvGetPartyList asks
// for.
void ApplyDeck(int kind, const Deck& deck) {
    const int32_t first = deck[0];
    switch (kind) {
        case DECK_MAIN: ApplyParty(g_Inventory->party, deck); break;
        case DECK_FAST: ApplyParty(std::span(g_Inventory->fastParty).first(kFastPartySize), deck); break;
        case DECK_PVP: ApplyParty(g_PvpPartyList, deck); break;
        case DECK_LEADER:
            // Only the sequence number is read back, although UpdateMainHero also sends the unit
            // code. A hero that is not found leaves the leader as it was.
            if (const int hero = g_Inventory->FindHeroBySeq(first); hero >= 0) g_Inventory->leaderHero = hero;
            break;
        case DECK_CLEARED_STAGES:
            // The number of values copied is the size of g_ClearInfo, which must therefore not
            // exceed the six in a deck.
            std::copy_n(deck.begin(), g_ClearInfo.size(), g_ClearInfo.begin());
            RebuildStageTable();
            break;
        case DECK_AREA_LEVEL: g_AreaLevel = std::clamp(first, 1, kMaxAreaLevel); break;
        case DECK_BOOST:
            // Boosts count from 1 in the deck, so boost 1 goes to entry 0. The range check keeps
            // other numbers from writing outside the array.
            if (InRange(first, 1, kBoosts)) g_FastITem[first - 1] = MomentOf(deck);
            break;
        case DECK_AD_TIME:
            if (first >= 1) g_AdWaitTime = MomentOf(deck);
            break;
        case DECK_INFINITY_FLOOR: g_InfinityFloor = std::clamp(first, 1, kTopInfinityFloor); break;
        default:
            // The subtraction is done in 64 bits so that an extreme kind from the server cannot
            // overflow. Kind 13 gives raid party 1, and kind 3 gives -9, which is no index.
            if (!HasIndex(g_RaidPartyList, int64_t{kind} - DECK_RAID)) break;
            Party& party = g_RaidPartyList[kind - DECK_RAID];
            ApplyParty(party, deck);
            // A raid party that is still empty takes a copy of the PvP party as it stands at this
            // moment; later changes to that party do not carry over.
            if (party == kEmptyParty) party = g_PvpPartyList;
    }
}

void StoreParty(CHttpCtrl& http, int kind, const Party& party) {
    const auto seq = [&](int place) { return g_Inventory->HeroSeq(party[place]); };
    http.SendUpdatePartyList(kind, seq(0), seq(1), seq(2), seq(3), seq(4), seq(5));
}

// With its stats, which other players fight against.
void PublishParty(CHttpCtrl& http, int kind, const Party& party) {
    StoreParty(http, kind, party);
    // This call takes inventory indices, whereas the request that StoreParty sends holds sequence
    // numbers.
    http.UpDateDetailParty(kind, party[0], party[1], party[2], party[3], party[4], party[5]);
}

// A place without a hero still sends its whole group of keys, with the book and the stats at 0, so
// that a request holds a group for each of its six slots.
void AddStatGroup(Command& command, int slot, int index) {
    const _INVENHERO* hero = g_Inventory->Hero(index);
    const auto add = [&](const char* key, int value) { command.Add(Format("%s%d", key, slot), value); };
    add("gdx", g_Inventory->HeroUnitCode(index));
    add("slt", slot);
    add("frc", g_UserForces);
    // The underscore keeps the slot apart from the 1 in the key: slot 2 gives "sk1_2".
    add("sk1_", hero != nullptr ? g_Inventory->HeldItemCode(hero->equip[kBookSlot]) : 0);
    for (const auto& [key, total] : kUploadedStats) add(key, hero != nullptr ? (*g_UnitCtrl.*total)(index) : 0);
}

_UNITINFO ReadOpponent(const Row& row) {
    _UNITINFO unit;
    // A unit that is not in the unit table keeps the code that a new _UNITINFO starts with.
    if (const _UNITINFO* known = g_UnitInfo->FindUnit(row.Int("tessarin_index"))) unit.code = known->code;
    unit.HP = row.Int("hp");
    unit.ATK = row.Int("atk");
    unit.DEF = row.Int("def");
    unit.SPD = row.Int("spd");
    unit.INT = row.Int("ints");
    unit.Avoid = row.Int("avoid");
    unit.Guard = row.Int("defence");
    unit.Cri = row.Int("critical");
    unit.DirectAtk = row.Int("directatk");
    unit.Regist = row.Int("resist");
    unit.level = std::max(row.Int("lv"), 1);
    const int book = row.Int("skill_01");
    // The code must fit in 16 bits. A value such as 40000 becomes 0 instead of wrapping round to a
    // negative number.
    unit.skills[kBookSkill] = static_cast<int16_t>(InRange(book, 0, INT16_MAX) ? book : 0);
    return unit;
}

}  // namespace

void CHttpCtrl::SendGetPartyList(int kind) { Queue(UserCommand("CMDA001").Add("battle_type", kind)); }

int CHttpCtrl::RecvGetPartyList(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    Deck deck;
    for (int place = 0; place < kPartySize; ++place) deck[place] = Convert_JsontoInt(answer, DeckKey(place).c_str());
    ApplyDeck(Convert_JsontoInt(answer, "battle_type", "-1"), deck);
    return RC_OK;
}

void CHttpCtrl::SendGetPartyListAll() { Queue(UserCommand("CMDA001B")); }

int CHttpCtrl::RecvGetPartyListAll(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& row : Rows("decks", SCAN_ARRAY)) {
        // The list uses shorter keys than the single reply, "bt" and "g1" to "g6". Rows are
        // applied in order, so the later of two rows of one kind wins.
        ApplyDeck(row.Int("bt"),
                  {row.Int("g1"), row.Int("g2"), row.Int("g3"), row.Int("g4"), row.Int("g5"), row.Int("g6")});
    }
    return RC_OK;
}

// Values go out exactly as given, so for a party the caller must already have turned indices into
// sequence numbers.
void CHttpCtrl::SendUpdatePartyList(int kind, int value1, int value2, int value3, int value4, int value5, int value6) {
    const Deck deck{value1, value2, value3, value4, value5, value6};
    Command command = UserCommand("CMDA002").Add("battle_type", kind);
    for (int place = 0; place < kPartySize; ++place) command.Add(DeckKey(place), deck[place]);
    Queue(command);
}

void CHttpCtrl::UpdateMainParty() { PublishParty(*this, DECK_MAIN, g_Inventory->party); }

void CHttpCtrl::UpdateFastParty() {
    // StoreParty needs a full party, so the places after the fast party's own are sent as empty.
    // No stats are uploaded for this kind.
    Party party = kEmptyParty;
    std::copy_n(g_Inventory->fastParty.begin(), kFastPartySize, party.begin());
    StoreParty(*this, DECK_FAST, party);
}

void CHttpCtrl::UpdateMainHero() {
    const int leader = g_Inventory->leaderHero;
    SendUpdatePartyList(DECK_LEADER, g_Inventory->HeroSeq(leader), g_Inventory->HeroUnitCode(leader), 0, 0, 0, 0);
}

void CHttpCtrl::SendUpdatePvpParty() { PublishParty(*this, DECK_PVP, g_PvpPartyList); }

void CHttpCtrl::SendUpdateRaidParty(int raid) {
    if (HasIndex(g_RaidPartyList, raid)) PublishParty(*this, DECK_RAID + raid, g_RaidPartyList[raid]);
}

void CHttpCtrl::UpDateDetailParty(int kind, int hero1, int hero2, int hero3, int hero4, int hero5, int hero6) {
    Command command = UserCommand("CMDB003B").Add("bt", kind);
    int slot = 0;
    // The increment comes before the call, so the first hero is slot 1.
    for (const int hero : {hero1, hero2, hero3, hero4, hero5, hero6}) AddStatGroup(command, ++slot, hero);
    Queue(command);
}

// Uploads one slot with figures supplied by the caller, under the long keys that ReadOpponent also
// reads. UpDateDetailParty instead works out the totals itself and sends six slots at once.
void CHttpCtrl::SendUpdateDetailParytyInfo(int kind, int unitCode, int slot, int level, int faction, int skill, int atk,
                                           int def, int critical, int guard, int spd, int resist, int hp, int directAtk,
                                           int intelligence, int avoid) {
    Command command = UserCommand("CMDB003").Add("battle_type", kind).Add("tessarin_index", unitCode);
    command.Add("slot", slot).Add("lv", level).Add("forces", faction).Add("skill_01", skill);
    command.Add("atk", atk).Add("def", def).Add("critical", critical).Add("defence", guard).Add("spd", spd);
    command.Add("resist", resist).Add("hp", hp).Add("directatk", directAtk).Add("ints", intelligence);
    Queue(command.Add("avoid", avoid));
}

int CHttpCtrl::RecvUpdateUserPartyInfoALL(Answer answer) {
    g_UpdatePvp = 1;
    return Result(answer);
}

void CHttpCtrl::SendGetDetailPartyInfo(int kind, int userSeq) {
    // Emptied before the request, so that places absent from the reply do not keep members of the
    // previous opponent.
    g_OppBattleInfo = {};
    const Command command = Command("CMDB002").Add("user_seq", userSeq).Add("battle_type", kind);
    Queue(command);
    g_FileManager->SaveLog(command.Url());
}

int CHttpCtrl::RecvGetDetailPartyInfo(Answer answer) {
    g_FileManager->SaveLog(recvBuf);
    if (Result(answer) != RC_OK) return Result(answer);
    for (const Row& row : Rows("tessarins", SCAN_ARRAY)) {
        // A row for which Place gives no address is skipped.
        if (_UNITINFO* place = row.Place(g_OppBattleInfo, "slot")) *place = ReadOpponent(row);
    }
    const auto& members = g_GuileBattleInfo.opponent.userSeq;
    // A guild battle also has to be announced to the server, and needs a selected slot that exists
    // among the opponents. It then still goes on to the battle process below.
    if (g_BattleState == BS_GUILD && HasIndex(members, g_GuildBattleSelectSlot)) {
        SendStartGuildBattle(g_GuileBattleInfo.opponentGuildSeq, members[g_GuildBattleSelectSlot]);
    }
    // PvP only posts a message that the rival's deck is here, while every other battle state goes
    // straight to the battle. A refused request has already returned and does neither.
    if (g_BattleState == BS_PVP) {
        PostMess(SM_PVP_RIVAL_DECK);
    } else {
        SetProcess(PS_BATTLE);
    }
    return RC_OK;
}
