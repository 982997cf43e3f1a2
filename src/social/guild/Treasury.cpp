/*
 * Keeps the guild's treasury: what it holds, what the next level costs, and how donations reach
 * it. A donation takes two steps, as AskDonationAmount opens the amount pop-up and
 * DonateTypedAmount later reads the answer from it. Balances are checked before anything is sent.
 */
#include "social/guild/Treasury.h"

#include "core/Numbers.h"
#include "frames/guild_t.h"
#include "frames/share_t.h"
#include "server/Balances.h"
#include "server/Guild.h"
#include "server/HttpCtrl.h"
#include "toolkit/Notices.h"

namespace {

// Being 64 bits wide, it makes the product in GuildLevelUpCost 64 bits wide too, before Saturate
// narrows it.
constexpr int64_t kCostPerLevel = 2'000'000;
constexpr int kLeastStockToDonate = 1000;

// Its picture is gold, whichever resource is lacking.
void ShowDonationShortage(int resourceItem) {
    ShowNotice({SPR_SHARE_T, resourceItem == ITEM_GOLD ? share_t::kNoGold : share_t::kNoMaterial}, ITEM_GOLD);
}

}  // namespace

std::array<int32_t, 4> TreasuryStock() { return {g_GuildGold, g_GuildFood, g_GuildLumber, g_GuildStone}; }

int32_t GuildLevelUpCost() { return Saturate(std::max(g_GuildLv, 0) * kCostPerLevel); }

void RaiseGuildLevel() {
    const int32_t cost = GuildLevelUpCost();
    // Finds the first resource that falls short, in the order of kTreasuryItems. One is enough to
    // stop the level-up before anything is sent.
    const int lacking = IndexWhere(TreasuryStock(), [&](int32_t stock) { return stock < cost; });
    if (lacking >= 0) return ShowShortage(kTreasuryItems[lacking]);
    g_HttpCtrl->SendSaveGuildInfo(g_GuildSeq, 1, -cost, -cost, -cost, -cost);
    ++g_GuildLv;
}

void AskDonationAmount(int resourceItem) {
    if (BalanceOfItem(resourceItem) < kLeastStockToDonate) return ShowDonationShortage(resourceItem);
    ShowPopup(PK_DONATE, {SPR_GUILD_T, guild_t::kDonationAmount}, PT_QUANTITY, resourceItem, 0);
}

void DonateTypedAmount() {
    const Popup* popup = g_PopupCtrl->Top();
    if (popup == nullptr || popup->amount <= 0) return;
    // Copied out first, because the pop-up is gone after Destroy.
    const int item = popup->item;
    const int amount = popup->amount;
    g_PopupCtrl->Destroy();
    if (IndexOf(kTreasuryItems, item) < 0) return;
    if (BalanceOfItem(item) < amount) return ShowDonationShortage(item);

    // Gives the amount for the donated resource and 0 for the other three. Note that lumber comes
    // before food in the call below, unlike in kTreasuryItems.
    const auto given = [&](int resourceItem) { return resourceItem == item ? amount : 0; };
    g_HttpCtrl->SendUpdateResoruce(ResourceOfItem(item), -amount);
    g_HttpCtrl->SendSaveGuildInfo(g_GuildSeq, 0, given(ITEM_GOLD), given(ITEM_LUMBER), given(ITEM_FOOD),
                                  given(ITEM_STONE));
}
