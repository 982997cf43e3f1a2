/*
 * Turns the particle lines of an effect into places, sizes, turns and opacities for a given frame.
 * An Emitter reads its line through Set and then checks the result; SpritesAt works out the age of
 * its particles and passes the living ones to Pose. Nothing is remembered between frames, so they
 * can be asked for in any order and come out the same. The sprites point back to their emitters,
 * which must therefore stay where they are for as long as the sprites are used.
 */
#include "pack/effects/Particles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace pack {
namespace {

constexpr double kFullCircle = 2 * std::numbers::pi;
constexpr double kFadeStart = 0.6;  // of a particle's life

// Where the units stand, in an order that criss-crosses their side.
const std::map<std::string, std::vector<Pair>> kHomes{
    {"front", {{778, 295}, {823, 420}, {868, 545}}},
    {"foes", {{823, 420}, {933, 295}, {868, 545}, {778, 295}, {978, 420}, {1023, 545}}},
    {"allies", {{323, 420}, {203, 295}, {268, 545}, {358, 295}, {158, 420}, {113, 545}}},
};

// A single number stands for both.
Pair ReadPair(const Place& place, const std::string& text, char separator) {
    const std::vector<std::string> parts = Split(text, separator);
    // With one part, front and back below are the same element, which is how 40 becomes 40 by 40.
    if (parts.empty() || parts.size() > 2) place.Fail("'" + text + "' is not one or two numbers");
    return {place.ToNumber(parts.front()), place.ToNumber(parts.back())};
}

// From -1 to 1. An irrational step scatters evenly and is the same on every compile.
double Scatter(int index, double step) { return 2 * std::fmod(0.5 + index * step, 1.0) - 1; }

Sprite Pose(const Emitter& emitter, int index, int age) {
    // The age stays below the life, so time runs from 0 to just under 1. Easing is fast at first:
    // at half its life a particle has covered 0.875 of the way.
    const double time = static_cast<double>(age) / emitter.life, eased = 1 - std::pow(1 - time, 3);
    // Successive particles are about 137.5 degrees apart, the golden angle, so they fan out
    // without lining up for any count.
    const double bearing = index * kFullCircle * (2 - std::numbers::phi);
    // Particles fly between 0.6 and 1 times the full distance, so they do not form a clean ring.
    const double reach = eased * (0.8 + 0.2 * Scatter(index, std::numbers::sqrt2));
    // Spaces the particles evenly around the orbit and takes them round it once in a life.
    const double phase = kFullCircle * (time + static_cast<double>(index) / emitter.count);
    // Particles take the homes in turn: with three homes, particle 4 gets the second. The list has
    // at least the one default home, so the remainder is defined.
    const Pair& home = emitter.homes[index % emitter.homes.size()];

    Sprite sprite{&emitter, {}, {}};
    sprite.size = {std::lerp(emitter.firstSize.x, emitter.lastSize.x, eased),
                   std::lerp(emitter.firstSize.y, emitter.lastSize.y, eased)};
    sprite.centre = {home.x + emitter.at.x + emitter.move.x * time + emitter.spread.x * Scatter(index, 0.618) +
                         emitter.fly.x * reach * std::cos(bearing) + emitter.orbit.x * std::cos(phase),
                     home.y + emitter.at.y + emitter.move.y * time + emitter.spread.y * Scatter(index, 0.755) +
                         emitter.fly.y * reach * std::sin(bearing) + emitter.orbit.y * std::sin(phase)};
    // Lifts the particle by half its current height, so its lower edge stays in place while it
    // grows. The size must be set by now.
    if (emitter.stand) sprite.centre.y -= sprite.size.y / 2;
    sprite.turn = std::lerp(emitter.firstTurn, emitter.lastTurn, time);
    // Full until 0.6 of the life, then falling evenly: 0.5 at 0.8 of the life.
    if (!emitter.keep) sprite.opacity = std::min(1.0, (1 - time) / (1 - kFadeStart));
    return sprite;
}

}  // namespace

Emitter::Emitter(const Line& line) : place(line) {
    const std::vector<std::string> words = Words(line.text);
    motif = words.front();
    for (size_t i = 1; i < words.size(); ++i) {
        // The added equals sign gives a bare word such as solid an empty value; in count=3 it only
        // adds a part that is not used.
        const std::vector<std::string> option = Split(words[i] + "=", '=');
        Set(option[0], option[1]);
    }
    // The sizes start at zero, so a line without a size option fails here too.
    if (std::min({firstSize.x, firstSize.y, lastSize.x, lastSize.y}) < 1) line.Fail("a particle needs a size");
    // Pose divides by count and life. A negative interval would mean that the last particle is not
    // the last to end, as EndFrame assumes.
    if (count < 1 || life < 1 || start < 0 || every < 0) line.Fail("count and life are at least 1, times at least 0");
}

void Emitter::Set(const std::string& key, const std::string& value) {
    // The tables point at the members of this very emitter, so they cannot be shared between
    // emitters.
    const std::map<std::string, Pair*> pairs{
        {"at", &at}, {"move", &move}, {"spread", &spread}, {"fly", &fly}, {"orbit", &orbit}};
    const std::map<std::string, int*> numbers{{"count", &count}, {"start", &start}, {"life", &life}};
    const std::map<std::string, bool*> flags{{"solid", &solid}, {"keep", &keep}, {"stand", &stand}};
    if (pairs.contains(key)) {
        *pairs.at(key) = ReadPair(place, value, ',');
    } else if (numbers.contains(key)) {
        *numbers.at(key) = place.ToInt(value);
    } else if (flags.contains(key)) {
        *flags.at(key) = true;
    } else if (key == "every") {
        // May be a fraction, which BirthFrame cuts to whole frames: 0.5 starts two particles in
        // each frame.
        every = place.ToNumber(value);
    } else if (key == "size" && !value.empty()) {
        // 20x40>60 grows from 20 by 40 to 60 by 60. Without the arrow, front and back are the same
        // and the size stays constant.
        firstSize = ReadPair(place, Split(value, '>').front(), 'x');
        lastSize = ReadPair(place, Split(value, '>').back(), 'x');
    } else if (key == "turn") {
        const Pair turns = ReadPair(place, value, '>');
        firstTurn = turns.x;
        lastTurn = turns.y;
    } else if (key == "on" && kHomes.contains(value)) {
        homes = kHomes.at(value);
    } else {
        place.Fail("unknown option '" + key + "=" + value + "'");
    }
}

std::vector<Sprite> SpritesAt(const std::vector<Emitter>& emitters, int frame, int loop) {
    std::vector<Sprite> sprites;
    for (const Emitter& emitter : emitters) {
        for (int index = 0; index < emitter.count; ++index) {
            int age = frame - emitter.BirthFrame(index);
            // The remainder of a negative number is negative, hence the second step. In a loop of
            // 20, a particle born at 18 has the age -16 in frame 2, which becomes 4.
            if (loop > 0) age = (age % loop + loop) % loop;
            if (age >= 0 && age < emitter.life) sprites.push_back(Pose(emitter, index, age));
        }
    }
    return sprites;
}

}  // namespace pack
