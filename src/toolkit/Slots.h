#pragma once

// The numbered homes of sprite sheets, standalone pictures and number styles.

enum SpriteSlotId {
    SPR_LOADING = 0,
    SPR_LOADING_T = 1,
    SPR_TITLE = 2,
    SPR_TITLE_T = 3,
    SPR_MAIN_ICON = 4,
    SPR_MAIN_T = 5,
    SPR_NUMBER = 6,
    SPR_LOGIN = 7,
    SPR_LOGIN_T = 8,
    SPR_MOUSE = 9,
    SPR_BUILDING = 10,  // + building kind - 1
    SPR_BUILD = 34,
    SPR_BUILD_T = 35,
    SPR_MAIN_BUILD = 36,
    SPR_UNITINFO = 37,
    SPR_UNITINFO_T = 38,
    SPR_INVEN = 39,
    SPR_INVEN_T = 40,
    SPR_SHOP = 41,
    SPR_SHOP_T = 42,
    SPR_EXPLORE = 43,
    SPR_EXPLORE_T = 44,
    SPR_STAGE = 45,
    SPR_UNIT_STAND = 46,  // + battle slot, like the next two
    SPR_UNIT_ATTACK = 65,
    SPR_UNIT_HIT = 84,
    SPR_EFFECT_HIT = 103,
    SPR_EFFECT_CRITICAL = 104,
    SPR_UNIT_DEATH = 105,
    SPR_SHADOW = 106,
    SPR_BATTLE_UI = 107,
    SPR_BATTLE_UI2 = 108,
    SPR_BATTLE_T = 109,
    SPR_SHARE = 110,
    SPR_SHARE2 = 111,
    SPR_SHARE_T = 112,
    SPR_TEXT_EFFECT = 113,
    SPR_EFF_HEAL = 114,
    SPR_EFF_FREEZING = 115,
    SPR_MAIN_BUILD2 = 116,
    SPR_GUILD = 117,
    SPR_GUILD_T = 118,
    SPR_GUILD_MARK = 119,
    SPR_CONTROL = 120,
    SPR_CONTROL_MAP = 121,
    SPR_VERSUS = 122,
    SPR_CONTROL_T = 123,
    SPR_FIGHT = 124,
    SPR_PVP_T = 125,
    SPR_PVP_RANK = 126,
    SPR_FRIEND = 127,
    SPR_FRIEND_T = 128,
    SPR_OPTION_T = 129,
    SPR_SHARE2_T = 130,
    SPR_CLOUD = 131,
    SPR_DUNGEON = 132,
    SPR_DUNGEON_T = 133,
    SPR_CARD = 134,
    SPR_CARD_T = 135,
    SPR_DICE = 136,
    SPR_DICE_T = 137,
    SPR_CHECK = 138,
    SPR_CHECK_T = 139,
    SPR_PVP = 140,
    SPR_MISSION_T = 141,
    SPR_RAID = 142,
    SPR_RAID_T = 143,
};

inline constexpr int kSpriteSlots = 144;
inline constexpr int kBuildingSheets = 24;

// Entries of g_Image. A name that stands for several pictures is the first of them.
enum ImageId {
    IMG_LOGO = 0,
    IMG_MAP = 1,
    IMG_DIA = 5,
    IMG_BATTLEBACK = 6,
    IMG_BATTLE_FACE = 7,  // + battle slot
    IMG_SKILL_ICON = 26,  // + icon slot
    IMG_ITEM = 273,       // + item code - 1
    IMG_ITEM_FRAME = 494,
    IMG_FACE = 495,  // + unit code - 1
    IMG_SUMMON = 656,
    IMG_BUBBLE = 661,
    IMG_SKILL_TEXT = 662,  // + 3 * battle slot + passive 1 to 3
    IMG_HELP = 717,
    IMG_NOTICE = 719,
    IMG_NOTICE_DL = 720,
};

inline constexpr int kImages = 721;
inline constexpr int kMapImages = 4;
inline constexpr int kItemImages = 213;
inline constexpr int kFaceImages = 152;

// The image number by which CInventory::DrawItem knows an item or a skill book.
constexpr int ItemImageId(int itemCode) { return IMG_ITEM - 1 + itemCode; }

enum NumberStyleId {
    NUM_UI0 = 0,
    NUM_UI1 = 1,
    NUM_UI2 = 2,
    NUM_UI3 = 3,
    NUM_UI4 = 4,
    NUM_DAMAGE = 5,
    NUM_HEAL = 6,
    NUM_SHOP = 7,
    NUM_STAGE = 8,
    NUM_FIGHT = 9,
};

// One frame of one sheet.
struct FrameRef {
    int sheet = -1;
    int frame = -1;
};
