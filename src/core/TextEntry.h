#pragma once

#include "core/Text.h"

// What the shared text box is open for. A finished entry arrives as SM_EDIT_DONE with its type.
enum EditType {
    ED_NONE = -1,
    ED_GUILD_NAME = 0,
    ED_GUILD_NOTICE = 1,
    ED_GUILD_SEARCH = 2,
    ED_FRIEND_SEARCH = 3,
    ED_FRIEND_SEARCH2 = 4,
    ED_AMOUNT = 5,
    ED_GUILD_NOTICE_SEND = 6,
    ED_NICKNAME = 7,
    ED_CHAT = 8,
    ED_SHOP_COUNT = 9,
    ED_REG_EMAIL = 10,
    ED_REG_PASSWORD = 11,
    ED_REG_NICK = 12,
    ED_LOGIN_EMAIL = 13,
    ED_LOGIN_PASSWORD = 14,
};

extern FixedText<1024> g_strEdit;
extern int32_t g_EditType;

// Opens or closes the text box. With `keep` it opens on the text of g_strEdit, else empty.
void SetEditEnable(bool show, int type, int keep);
void DestroyEdit();
void SetEditPos(int x, int y);
