#pragma once

// What a battle keeps count of, beside its units.

#include <array>
#include <cstdint>

// The reactions that have fired in the current turn.
class TriggerLog {
public:
    void Clear() { count = 0; }
    // True the first time a pair is asked for. A full log remembers no more, so the pair may fire again.
    bool Claim(int slot, int skillIndex) {
        for (int i = 0; i < count; ++i) {
            if (records[i].slot == slot && records[i].skillIndex == skillIndex) return false;
        }
        if (count < kCapacity) records[count++] = {slot, skillIndex};
        return true;
    }

private:
    static constexpr int kCapacity = 36;
    struct Record {
        int32_t slot = -1;
        int32_t skillIndex = 0;
    };

    std::array<Record, kCapacity> records;
    int32_t count = 0;
};

extern TriggerLog g_TurnAttack;
extern TriggerLog g_teamDeath;                  // ally-died passives, by the unit that died
extern int32_t g_RaidDemage;                    // damage done to the enemy side
extern std::array<int32_t, 3> g_FriendMonster;  // kills of each co-op campaign's boss
extern int32_t g_ActiveSleepUnit;               // whose active skill put a unit to sleep this turn; -1 none

// Forgets which reactions have fired: a new turn begins.
void ResetReactions();

// Whether the battle is one of the three raids, whose boss loses only a hundredth of the damage.
bool IsRaid();
