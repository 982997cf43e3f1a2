// Assembles a character from the parts of content/characters/ and poses it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Pack.h"

namespace pack {

// A frame of one of a unit's three sheets, which layers.tsv calls s0, a4, h1 and so on.
struct Pose {
    enum Sheet : char { kStand = 's', kAttack = 'a', kHit = 'h' };

    Sheet sheet = kStand;
    int frame = 0;
};

// A row of looks.tsv, resolved.
struct Look {
    struct Point {
        double x = 0, y = 0, size = 1;
    };

    std::string idle, attack;
    double scale = 1;
    std::vector<std::string> parts;
    std::map<std::string, std::string> colours;  // by class name
    std::map<std::string, Point> points;         // by column of builds.tsv
};

class Rig {
public:
    explicit Rig(const Pack& pack);

    Look ReadLook(const Row& row, int grade) const;
    // The figure at its natural size with its feet on (0, 0), facing left.
    std::string Draw(const Look& look, Pose pose) const;

private:
    struct Layer {
        std::string source, bone, space, frames;
        bool rim = false;
        double opacity = 1;
    };
    struct Move {
        double degrees = 0, x = 0, y = 0, stretch = 1;
    };

    void ReadParts(const std::string& path);
    void ReadMotion(const Row& row);
    std::string Art(const Look& look, const std::string& layer) const;
    std::string BoneTransform(const Look& look, const std::string& bone, Pose pose) const;
    std::string Paints(const Look& look, const std::string& art) const;

    std::string style;
    std::vector<Layer> layers;
    std::vector<Row> builds;
    std::map<std::string, std::string> palette;
    std::map<std::string, std::map<std::string, std::string>> parts;          // by part and layer
    std::map<std::string, std::map<std::string, std::vector<Move>>> motions;  // by motion and bone
};

}  // namespace pack
