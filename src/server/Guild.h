#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

inline constexpr int kMaxGuildMembers = 30;

enum ApplicantVerdict { APPLICANT_ACCEPTED = 1, APPLICANT_DENIED = 2 };

struct _GUILDDATA {
    FixedText<40> name;
    int32_t members = 0;
    int32_t level = 0;
    int32_t emblemIndex = 0;
    int32_t guildSeq = 0;
};

struct _GUILDPERSONDATA {
    int32_t hero = 0;  // the unit code of the face
    FixedText<40> userName;
    int32_t buildingLevel = 0;
    int32_t win = 0;
    FixedText<40> lastLogin;
    int32_t userSeq = 0;
};

struct _GUILDWAITDATA {
    int32_t hero = 0;
    FixedText<40> userName;
    int32_t buildingLevel = 0;
    int32_t userSeq = 0;
};

// The player's guild
extern int32_t g_GuildSeq;  // none unless positive
extern int32_t g_GuildLv;
extern uint8_t g_bGuildMaster;
extern int32_t g_GuildIdx;  // its emblem, -1 none
extern FixedText<40> g_strGuildName;
extern FixedText<200> g_StrNotice;
extern int32_t g_GuildGold;
extern int32_t g_GuildFood;
extern int32_t g_GuildLumber;
extern int32_t g_GuildStone;
extern std::array<_GUILDPERSONDATA, kMaxGuildMembers> g_GuildPerson;
extern int32_t g_GuildPerSonCnt;
extern std::array<_GUILDWAITDATA, kMaxGuildMembers> g_GuildWaitPerson;  // those who ask to join
extern int32_t g_GuildRegistCnt;

// Guilds to join: the recommended ones, and the one found by name
extern std::array<_GUILDDATA, 3> g_GuildInfo;
extern int32_t g_GuildInfoCnt;
extern _GUILDDATA g_SearchGuild;
extern int32_t g_SearchGuildCnt;
