/*
 * Looks up table rows and applies the basic changes to a unit's place, statuses, gauge and HP.
 * Statuses sit in a fixed array in which SE_NONE marks a free slot.
 */
#include "battle/BattleUnit.h"

#include <algorithm>

#include "core/Numbers.h"
#include "core/UnitInfo.h"

const _UNITINFO& UnitRowAt(int row) {
    static const _UNITINFO kBlank{};
    return HasIndex(g_UnitInfo->units, row) ? g_UnitInfo->units[row] : kBlank;
}

const _SKILLINFO& SkillRowAt(int row) {
    static const _SKILLINFO kBlank{};
    return row > 0 && HasIndex(g_UnitInfo->skills, row) ? g_UnitInfo->skills[row] : kBlank;
}

void _BATTLEUNIT::MoveTo(Point point) {
    x = point.x;
    y = point.y;
}

int _BATTLEUNIT::StatusValue(int type) const {
    const auto found = std::ranges::find(statuses, type, &StatusSlot::statusType);
    return found != statuses.end() ? found->statusValue : kStatusAbsent;
}

// Does not look for the same type first, so a type can fill several slots, of which StatusValue
// reads the first.
bool _BATTLEUNIT::AddStatus(int type, int value, int rounds) {
    const auto free = std::ranges::find(statuses, SE_NONE, &StatusSlot::statusType);
    if (free == statuses.end()) return false;
    free->statusType = static_cast<int8_t>(type);
    free->statusValue = static_cast<int16_t>(value);
    // The field is 8 bits wide: 300 rounds are stored as 127.
    free->statusRounds = static_cast<int8_t>(std::min(rounds, INT8_MAX));
    return true;
}

void _BATTLEUNIT::RemoveStatus(int type) {
    for (StatusSlot& status : statuses) {
        if (status.statusType == type) status = {};
    }
}

void _BATTLEUNIT::ChargeGauge(int amount) { skillGauge = std::min(skillGauge + amount, kFullSkillGauge); }

// The result may be negative, as 30 less 50 gives -20; callers that need a floor of 0 set it
// themselves.
void _BATTLEUNIT::LoseHP(int64_t amount) { hp = Saturate(hp - amount); }

bool _BATTLEUNIT::IsQueued(int code, int from) const {
    return std::any_of(queue.begin() + from, queue.end(),
                       [code](const QueuedAction& queued) { return queued.queueCode == code; });
}
