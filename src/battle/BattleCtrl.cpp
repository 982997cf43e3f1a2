/*
 * Reads a stage file from start to end, so the order of the reads, also within the braces, is its
 * layout.
 */
#include "battle/BattleCtrl.h"

#include "core/DataFile.h"

int CBattleCtrl::LoadBattleData(std::string_view path) {
    DataFileCtrl file;
    file.Open(path);
    gold = file.ReadShort();
    magicStone = file.ReadShort();
    for (Drop& drop : drops) drop = {file.ReadShort(), file.ReadShort()};
    for (Enemy& enemy : enemies) enemy = {file.ReadShort(), file.ReadShort()};
    return 0;
}
