/*
 * Checks and pays prices, resource by resource: CheckBalances comes first, then SendPayment or
 * PayLocally, neither of which checks again.
 */
#include "lobby/base/Prices.h"

#include "server/Balances.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {
// Must keep the order of Price, since both are read with the same index.
constexpr ResourceKind kResources[] = {RES_GOLD, RES_FOOD, RES_LUMBER, RES_STONE};
}

bool CheckBalances(const Price& price) {
    for (size_t i = 0; i < price.size(); ++i) {
        if (BalanceOf(kResources[i]) >= price[i]) continue;
        ShowShortage(ItemOfResource(kResources[i]));
        return false;
    }
    return true;
}

void SendPayment(const Price& price) {
    for (size_t i = 0; i < price.size(); ++i) g_HttpCtrl->SendUpdateResoruce(kResources[i], -price[i]);
}

void PayLocally(const Price& price) {
    for (size_t i = 0; i < price.size(); ++i) AddToBalance(kResources[i], -price[i]);
}
