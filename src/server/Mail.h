/*
 * Describes a mail and the table that the mails are loaded into.
 */
#pragma once

#include <array>
#include <cstdint>

#include "core/Text.h"

inline constexpr int kRewardMail = 1;  // the one type of mail that has any content

enum MailStatus { MAIL_NEW = 0, MAIL_TAKEN = 1 };

struct _MAILDATA {
    FixedText<100> title;
    FixedText<20> sentTime;
    FixedText<400> contents;
    int32_t rewardItem = 0;
    int32_t amount = 0;
    int32_t mailType = 0;
    int32_t mailSeq = 0;
    int32_t status = MAIL_NEW;
};

extern std::array<_MAILDATA, 50> g_Mail;
extern int32_t g_MailCnt;
// 1 while an untaken reward mail is known, else 0; a mission answer sets it too.
extern uint8_t g_NewMail;
