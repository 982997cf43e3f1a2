#pragma once

// How lists of heroes are ranked and ordered.

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <span>
#include <utility>

// The unit's grade plus the hero's grade-ups: the stars it shows. 0 for no hero.
int TotalGrade(int hero);

bool IsWorker(int hero);
bool IsInMainParty(int hero);
bool IsInFastParty(int hero);
// Any of the three. A busy hero cannot be sold, used up or given another duty.
bool IsBusy(int hero);

// Swaps every pair of places whose entries are `outOfOrder(earlier, later)`. It is not stable, and players know the
// order it leaves among equals, so no other sort may stand in for it.
template <typename OutOfOrder>
void ExchangeSort(std::span<int32_t> list, OutOfOrder outOfOrder) {
    for (size_t j = 0; j < list.size(); ++j) {
        for (size_t k = j + 1; k < list.size(); ++k) {
            if (outOfOrder(list[j], list[k])) std::swap(list[j], list[k]);
        }
    }
}

// Fills the list with 0, 1, 2... and exchange-sorts it, highest key first.
template <typename Key>
void OrderByKey(std::span<int32_t> list, Key key) {
    std::iota(list.begin(), list.end(), 0);
    ExchangeSort(list, [&](int earlier, int later) { return key(earlier) < key(later); });
}

// The order in which heroes are offered for a party: by level, then by grade, with workers and the fast party last.
// Entries past the number of heroes become 0.
void OrderForParty(std::span<int32_t> list);
