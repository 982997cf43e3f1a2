// The particles of an effect, as content/effects/skills.fx describes them.
#pragma once

#include <string>
#include <vector>

#include "pack/Source.h"

namespace pack {

struct Pair {
    double x = 0, y = 0;
};

// One line of an effect: `count` particles that differ in place and time.
struct Emitter {
    explicit Emitter(const Line& line);

    int EndFrame() const { return BirthFrame(count - 1) + life; }
    int BirthFrame(int particle) const { return start + static_cast<int>(particle * every); }

    Place place;
    std::string motif;
    std::vector<Pair> homes{{}};
    Pair at, move, spread, fly, orbit;
    Pair firstSize, lastSize;
    double firstTurn = 0, lastTurn = 0;
    int count = 1, start = 0, life = 1;
    double every = 0;
    bool solid = false, keep = false, stand = false;

private:
    void Set(const std::string& key, const std::string& value);
};

// A particle in one frame.
struct Sprite {
    const Emitter* emitter = nullptr;
    Pair centre, size;
    double turn = 0;
    double opacity = 1;
};

// From back to front. With a `loop` of frames, what outlives it carries on at its start.
std::vector<Sprite> SpritesAt(const std::vector<Emitter>& emitters, int frame, int loop = 0);

}  // namespace pack
