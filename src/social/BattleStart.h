#pragma once

#include <cstdint>
#include <string_view>

#include "core/Text.h"

// The intro before a battle against another player: two banners slide in, and a second after they meet it asks for
// the party of g_PvPRival[0]. It has no end of its own: the answer starts the battle.
class CBattleStart {
public:
    void Init();
    void Start(int ownHero, std::string_view ownName, int ownLevel, int otherHero, std::string_view otherName,
               int otherLevel);
    // Start, with the player and the leader hero on the left.
    void StartAgainst(int otherHero, std::string_view otherName, int otherLevel);
    void Process();
    void Draw() const;

    bool active = false;
    int32_t offset = 0;  // how far each banner still has to slide
    int32_t hero = 0;
    int32_t rivalHero = 0;
    FixedText<40> name;
    FixedText<40> rivalName;
    int32_t level = 0;
    int32_t rivalLevel = 0;
    int32_t ticks = 0;  // since the banners met
};
