#pragma once

// The items that play a role in the rules. A run of codes is named by its first and its last.
enum ItemCode {
    ITEM_GRADE_MATERIAL = 61,  // each material is followed by its piece
    ITEM_GRADE_PIECE = 62,
    ITEM_AWAKEN_MATERIAL = 63,
    ITEM_AWAKEN_PIECE = 64,
    ITEM_GOLD_PACK = 65,
    ITEM_FOOD_PACK = 66,
    ITEM_LUMBER_PACK = 67,
    ITEM_STONE_PACK = 68,
    ITEM_GEM_PACK = 69,
    ITEM_HERO_TICKET = 70,
    ITEM_RARE_HERO_TICKET = 71,
    ITEM_ENHANCE_BOOST = 72,
    ITEM_ENHANCE_PIECE = 73,
    ITEM_HERO_PIECE_1 = 74,  // + grade - 1
    ITEM_HERO_PIECE_6 = 79,
    ITEM_GEAR_PIECE_1 = 80,  // + grade - 1
    ITEM_GEAR_PIECE_6 = 85,
    ITEM_UNUSED_PIECE = 86,
    ITEM_BOOK_BOX = 87,
    ITEM_RANDOM_BOX_1 = 88,  // the best of the four
    ITEM_RANDOM_BOX_2 = 89,
    ITEM_RANDOM_BOX_3 = 90,
    ITEM_RANDOM_BOX_4 = 91,
    ITEM_DIAMOND = 92,
    ITEM_FOOD = 93,
    ITEM_GOLD = 94,
    ITEM_LUMBER = 95,
    ITEM_STONE = 96,
    ITEM_GEM = 97,  // magic stone
    ITEM_BIG_GOLD_PACK = 197,
    ITEM_BIG_FOOD_PACK = 198,
    ITEM_BIG_LUMBER_PACK = 199,
    ITEM_BIG_STONE_PACK = 200,
    ITEM_BIG_GEM_PACK = 201,
    ITEM_GOLD_BOOST = 202,
    ITEM_FOOD_BOOST = 203,
    ITEM_LUMBER_BOOST = 204,
    ITEM_STONE_BOOST = 205,
    ITEM_GEM_BOOST = 206,
    ITEM_ALL_BOOST = 207,
    ITEM_GEAR_BOX = 208,
    ITEM_RARE_GEAR_BOX = 209,
    ITEM_AREA_KEY = 210,
    ITEM_PVP_KEY = 211,
    ITEM_DUNGEON_KEY = 212,
    ITEM_BOOK_PIECE = 213,
};

inline constexpr int SKILL_ITEM_BASE = 1000;  // plus a skill code: the book of that skill

enum ItemKind {
    IK_EQUIP = 1,  // kinds 1 to 5 are worn in equipment slot kind - 1
    IK_EQUIP_LAST = 5,
    IK_STACK6 = 6,  // materials and things to use
    IK_STACK7 = 7,  // pieces
    IK_RESOURCE = 8,
};

constexpr bool IsSkillBook(int code) { return code > SKILL_ITEM_BASE; }
constexpr bool IsResourcePack(int code) {
    return (code >= ITEM_GOLD_PACK && code <= ITEM_GEM_PACK) ||
           (code >= ITEM_BIG_GOLD_PACK && code <= ITEM_BIG_GEM_PACK);
}
constexpr int HeroPieceOfGrade(int grade) { return ITEM_HERO_PIECE_1 + grade - 1; }
constexpr int GearPieceOfGrade(int grade) { return ITEM_GEAR_PIECE_1 + grade - 1; }
