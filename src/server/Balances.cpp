/*
 * Holds the player's balances and a table that ties each resource's number to its word in
 * commands, its item code and its global. Lookups by number, word or item all go through the
 * table, and whatever is not in it ends at the empty row of RES_NONE. Send methods report changes
 * along with g_UpdateKey, and Recv methods overwrite the balances with the server's figures.
 */
#include "server/Balances.h"

#include "core/Globals.h"
#include "core/ItemCodes.h"
#include "core/Timers.h"
#include "server/Account.h"
#include "server/Command.h"
#include "server/HttpCtrl.h"
#include "server/Rows.h"
#include "toolkit/Notices.h"

DEFINE_GLOBAL(g_Gold);
DEFINE_GLOBAL(g_Diamond);
DEFINE_GLOBAL(g_Wood);
DEFINE_GLOBAL(g_Food);
DEFINE_GLOBAL(g_Stone);
DEFINE_GLOBAL(g_MagicStone);
DEFINE_GLOBAL(g_UpGradeStone);

namespace {

// The defaults matter: jewel has a word but neither an item nor a balance, so it can be named in a
// command while FindBalance gives null for it.
struct Resource {
    std::string_view word;
    int item = 0;
    int32_t* balance = nullptr;
};

// By ResourceKind.
constexpr Resource kResources[] = {
    {},        {"gold", ITEM_GOLD, &g_Gold}, {"diamond", ITEM_DIAMOND, &g_Diamond}, {"lumber", ITEM_LUMBER, &g_Wood},
    {"jewel"}, {"food", ITEM_FOOD, &g_Food}, {"gem", ITEM_GEM, &g_MagicStone},      {"stone", ITEM_STONE, &g_Stone},
};

// A number outside the table gets the empty row, so callers see a null balance, item 0 and an
// empty word.
const Resource& Describe(int resource) { return kResources[HasIndex(kResources, resource) ? resource : RES_NONE]; }

template <typename Matches>
ResourceKind KindWhere(Matches matches) {
    // A search without a match must not leave a negative index, so the result is raised to
    // RES_NONE.
    return static_cast<ResourceKind>(std::max<int>(IndexWhere(kResources, matches), RES_NONE));
}

void ReadBaseResources(const Row& row) {
    // Each kind listed here must have a balance in the table, since the pointer is used unchecked.
    // Diamonds are left out, so RecvGetResourceInfo reads them itself.
    for (const int resource : {RES_GOLD, RES_FOOD, RES_LUMBER, RES_STONE, RES_GEM}) {
        *FindBalance(resource) = row.Int(ResourceWord(resource));
    }
}

void ShowLoginElsewhere() {
    ShowTextPopup(PK_FATAL, "Notice",
                  Localized("Another login try has been detected.", "다른곳에서 로그인이 감지되었습니다."));
}

}  // namespace

int32_t* FindBalance(int resource) { return Describe(resource).balance; }

int32_t BalanceOf(int resource) { return FindBalance(resource) != nullptr ? *FindBalance(resource) : 0; }

int32_t BalanceOfItem(int resourceItem) { return BalanceOf(ResourceOfItem(resourceItem)); }

void AddToBalance(int resource, int64_t amount) {
    // The sum is made in 64 bits, so 2000000000 + 500000000 does not overflow before Saturate
    // narrows it. A kind without a balance is ignored.
    if (int32_t* balance = FindBalance(resource)) *balance = Saturate(*balance + amount);
}

ResourceKind ResourceOfItem(int itemCode) {
    return KindWhere([&](const Resource& resource) { return resource.item == itemCode; });
}

int ItemOfResource(int resource) { return Describe(resource).item; }

std::string_view ResourceWord(int resource) { return Describe(resource).word; }

ResourceKind ResourceOfWord(std::string_view word) {
    return KindWhere([&](const Resource& resource) { return resource.word == word; });
}

void CHttpCtrl::SendGetResourceInfo() { Queue(UserCommand("CMD6001")); }

int CHttpCtrl::RecvGetResourceInfo(Answer answer) {
    if (Result(answer) != RC_OK) return Result(answer);
    const Row whole(recvBuf);
    ReadBaseResources(whole);
    g_Diamond = whole.Int("diamond");
    // The table has no balance for jewel, so its amount goes straight to this global.
    g_UpGradeStone = whole.Int("jewel");
    g_resouceTime = whole.Int("lp");
    return RC_OK;
}

void CHttpCtrl::SendUpdateResoruce(int resource, int change) {
    // The word serves as the field's name, so a kind without one cannot be sent.
    if (ResourceWord(resource).empty()) return;
    Queue(UserCommand("CMD6002").Add(ResourceWord(resource), change).Add("update_key", g_UpdateKey));
}

int CHttpCtrl::RecvUpdateResoruce(Answer answer) {
    // A login elsewhere counts as handled once the pop-up is shown, and no balance is read from
    // that answer.
    if (Result(answer) != RC_DUP_LOGIN) return RecvBalance(answer);
    ShowLoginElsewhere();
    return RC_OK;
}

// A balance that an answer names holds whatever its result.
int CHttpCtrl::RecvBalance(Answer answer) {
    // The answer carries the new total and not a change: 300 replaces 500. A word that matches no
    // balance changes nothing.
    if (int32_t* balance = FindBalance(ResourceOfWord(Convert_JsontoChar(answer, "resource")))) {
        *balance = Convert_JsontoInt(answer, "balance");
    }
    return Result(answer);
}

void CHttpCtrl::SendResouceAll(int gold, int lumber, int food, int gem, int stone) {
    // Diamonds and jewels are sent as 0, as the caller has no way to pass them.
    Command command = UserCommand("CMD6002A");
    command.Add("gold", gold).Add("diamond", 0).Add("lumber", lumber).Add("jewel", 0);
    Queue(command.Add("food", food).Add("gem", gem).Add("stone", stone).Add("update_key", g_UpdateKey));
}

// Carries the same amounts as SendResouceAll under shorter field names, with catchUp added.
void CHttpCtrl::SendResouceAll2(int gold, int lumber, int food, int gem, int stone, int catchUp) {
    Command command = UserCommand("CMD6002B");
    command.Add("g", gold).Add("d", 0).Add("l", lumber).Add("j", 0).Add("f", food).Add("gm", gem).Add("s", stone);
    Queue(command.Add("uk", g_UpdateKey).Add("lg", catchUp));
}

// Returns RC_OK whatever the result, so the caller never sees a failed report. The balances change
// only on success.
int CHttpCtrl::RecvResouceAll(Answer answer) {
    if (Result(answer) == RC_DUP_LOGIN) ShowLoginElsewhere();
    if (Result(answer) == RC_OK) {
        for (const Row& row : Rows("resource", SCAN_ALL_OBJECTS)) ReadBaseResources(row);
    }
    return RC_OK;
}
