#pragma once

// The guild's boss raids, and its battle against another guild.

#include <array>
#include <cstdint>

#include "server/Guild.h"

struct _GUILDWARDATA {
    int32_t bossIndex = 0;  // unit code
    int32_t raidCount = 0;  // entries made
    int32_t totalHp = 0;
    int32_t bossHp = 0;
    int32_t rewardSeq = 0;
    int32_t raidSeq = 0;
    int32_t completed = 0;
    int32_t level = 0;
};

struct _WARREWARDDATA {
    int32_t rewardIndex = 0;  // item code
    int32_t quantity = 0;
    int32_t available = 0;
    int32_t taken = 0;
};

struct _WARPERSONDATA {
    int32_t hero = 0;
    int32_t damage = 0;
    FixedText<40> nick;
};

struct GuildBattleBoard {
    std::array<int32_t, kMaxGuildMembers> hero{};
    std::array<int32_t, kMaxGuildMembers> status{};  // 0: may be challenged
    int32_t count = 0;
    std::array<int32_t, kMaxGuildMembers> userSeq{};
};

struct _GUILDBATTLEDATA {
    GuildBattleBoard myGuild;
    GuildBattleBoard opponent;
    int32_t myEmblem = 0;
    FixedText<40> myName;
    int32_t myLeft = 0;  // members still in the contest
    int32_t opponentEmblem = 0;
    FixedText<40> opponentName;
    int32_t opponentLeft = 0;
    int32_t opponentGuildSeq = 0;
};

extern std::array<_GUILDWARDATA, 3> g_GuildWarInfo;
extern std::array<_WARREWARDDATA, 3> g_GuildWarReward;  // the answer writes row 0, whichever raid asked
extern std::array<_WARPERSONDATA, 90> g_GuildWarPerson;
extern std::array<int32_t, 3> g_GuildWarStateCnt;  // element 0: the rows of g_GuildWarPerson
extern int32_t g_SelectraidKey;                    // the raid being fought

extern _GUILDBATTLEDATA g_GuileBattleInfo;
extern int32_t g_GuildBattleSelectSlot;  // the chosen cell of the opponent's board, -1 none
