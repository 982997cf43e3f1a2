#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What a stage file holds: a battle's enemies and what winning it pays.
class CBattleCtrl {
public:
    struct Drop {
        int16_t itemCode = 0;  // 0 none
        int16_t chance = 0;    // percent
    };
    struct Enemy {
        int16_t unitCode = 0;  // 0 none
        int16_t level = 0;
    };

    // What a missing or short file lacks is 0.
    int LoadBattleData(std::string_view path);

    int16_t gold = 0;
    int16_t magicStone = 0;
    std::array<Drop, 8> drops;
    std::array<Enemy, 6> enemies;  // the front row, then the back row
};

// How the campaign's difficulty, 0 to 2, multiplies the numbers of a stage file.
constexpr int ResourceFactor(int difficulty) { return 3 * difficulty + 3; }
constexpr int DropAmount(int difficulty) { return 3 * difficulty + 1; }
constexpr int LevelFactor(int difficulty) { return difficulty == 1 ? 3 : difficulty == 2 ? 5 : 1; }
