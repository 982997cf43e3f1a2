// Compiles content/effects into the animations skill/effect/N/N.eff with their pictures, and the effect sheets.
#include <algorithm>
#include <cmath>
#include <compare>

#include "pack/ByteWriter.h"
#include "pack/Svg.h"
#include "pack/effects/Particles.h"
#include "pack/icons/Motifs.h"
#include "pack/tables/Skill.h"

namespace pack {
namespace {

// What the battle's store holds.
constexpr size_t kMostLayers = 30, kMostPictures = 30;
// Counts the frames that are shown; the constructor appends its closing record after this check,
// so a file can carry 100 records.
constexpr int kMostFrames = 99;
// Both ends are included; CheckCoverage asks for an effect under each number between them.
constexpr int kFirstStatusEffect = 82, kLastStatusEffect = 102;

// A frame lasts 2 * duration + 3 ticks.
constexpr int kOneTick = -1;
// Light and what has almost faded can be stretched further than outlined things.
constexpr double kLargestLight = 192, kLargestSolid = 224, kLargestFaint = 96;
// PictureOf and AddFrame share this limit, so the sprites drawn in the weakest opacity step are
// the same ones that get the smallest pictures.
constexpr double kFaint = 0.4;

// A heading with the particles below it.
struct Block {
    Line heading;
    std::vector<std::string> words;
    std::vector<Emitter> emitters;

    // The first word with the key wins, and its value is what follows the equals sign: loop=12
    // gives 12.
    int Option(const std::string& key, int otherwise) const {
        for (const std::string& word : words) {
            if (word.starts_with(key + "=")) return heading.ToInt(word.substr(key.size() + 1));
        }
        return otherwise;
    }
};

std::vector<Block> ReadBlocks(const Pack& pack) {
    std::vector<Block> blocks;
    for (const std::string& path : ListFiles(pack.Source("effects"), ".fx")) {
        for (const Line& line : ReadLines(path)) {
            // An indented line is a particle of the latest heading. With no heading yet it is read
            // as one itself, and fails unless it has the form of one.
            if (line.text.starts_with(' ') && !blocks.empty()) {
                blocks.back().emitters.emplace_back(line);
                continue;
            }
            const std::vector<std::string> words = Words(line.text);
            if (words.size() < 3 || (words[0] != "effect" && words[0] != "sheet")) {
                line.Fail("expected 'effect NUMBER ORIGIN' or 'sheet NAME FRAMES'");
            }
            blocks.push_back({line, words, {}});
        }
    }
    return blocks;
}

// The effects that the battle draws on each target, and how far from its feet.
const std::map<int, Pair> kTargetAnchors{{3, {-200, -160}}, {6, {-200, -10}},   {8, {-200, 0}},  {13, {-190, -30}},
                                         {27, {-210, 0}},   {28, {-210, -150}}, {54, {10, -50}}, {56, {10, -50}}};

// Where the battle draws a skill's effect.
std::string OriginOf(const Skill& skill) {
    // The icon is tested before the stance, so a skill with icon 3 has the origin target even when
    // its stance is caster.
    if (kTargetAnchors.contains(skill.icon)) return "target";
    if (skill.stance.word == "caster") return "caster";
    if (skill.stance.word == "centre" && skill.target.word == "self") return "self";
    if (skill.stance.word == "centre" && skill.target.word == "front_allies") return "off-centre";
    return "field";
}

// The point, seen from the origin, from which the battle counts a layer's offset.
Pair AnchorOf(int number, const std::string& origin, const Place& place) {
    // In hundreds of pixels, indexed by effect numbers 0 to 32; other numbers are not shifted.
    // Effect 3 has a 2 here, so its target anchor of -200 becomes 0, and with the origin field
    // effect 2 is counted from 769 instead of 569.
    constexpr int kShifts[] = {0, 0, 2, 2, 2, 0, 2, 0, 2, 2, 0, 1, 2, 2, 0, 1, 0,
                               2, 0, 2, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 2, 1, 0};
    // Used for the origin unit alone; a number that is not listed gets -80.
    static const std::map<int, double> kStatusHeights{{86, -130}, {98, -130}, {99, 20}, {101, -100}};
    const double shift = number >= 0 && number < std::ssize(kShifts) ? 100 * kShifts[number] : 0;
    if (origin == "field") return {569 + shift, 320};
    if (origin == "self") return {shift, 0};
    if (origin == "caster") return {shift - 50, -100};
    if (origin == "unit") return {0, kStatusHeights.contains(number) ? kStatusHeights.at(number) : -80};
    if (origin != "target" || !kTargetAnchors.contains(number))
        place.Fail("this effect cannot have the origin " + origin);
    return {kTargetAnchors.at(number).x + shift, kTargetAnchors.at(number).y};
}

// A layer can be moved and stretched, but each turn and each step of a fade takes a picture of its own.
struct Picture {
    std::string motif;
    int turn = 0;
    // PictureOf gives it one of three fixed values, so comparing doubles exactly works when the
    // picture is a map key.
    double opacity = 1;

    auto operator<=>(const Picture&) const = default;  // NOLINT(modernize-use-nullptr): a false finding on = default
};

// AddFrame stores pictures under this key and WriteLayer looks them up by it, so the result must
// depend on nothing but the sprite and its emitter.
Picture PictureOf(const Sprite& sprite) {
    const Emitter& emitter = *sprite.emitter;
    // Three steps bound the number of pictures a fade takes: 0.8 is drawn as 1, 0.5 as 0.55 and
    // 0.3 as 0.25.
    const double opacity = sprite.opacity > 0.75 ? 1 : sprite.opacity > kFaint ? 0.55 : 0.25;
    const double sweep = std::abs(emitter.lastTurn - emitter.firstTurn);
    if (sweep == 0) return {emitter.motif, static_cast<int>(emitter.firstTurn), opacity};
    // A shorter sweep is cut into about five steps: 90 degrees gives steps of 18, so a turn of 50
    // is drawn at 36. Rounding up keeps the step at 1 or more, and the division below needs that.
    const int step = sweep >= 360 ? 45 : static_cast<int>(std::ceil(sweep / 5));
    // Only what looks the same after half a turn spins more than once.
    const int period = sweep > 360 ? 180 : 360;
    // The operators work from left to right. With a sweep of 720, a turn of 400 goes down to 360
    // and then, modulo 180, to 0, which leaves four pictures for a forward spin: 0, 45, 90 and
    // 135.
    return {emitter.motif, static_cast<int>(sprite.turn) / step * step % period, opacity};
}

// Collects the frames and the pictures they share in the constructor, then writes both out in
// AddTo. The sprites point into the block's emitters and the block is held by reference, so it has
// to outlive the animation.
class Animation {
public:
    Animation(const Block& block, int number) : block(block), number(number) {
        const int loop = block.Option("loop", 0);
        int length = 0;
        for (const Emitter& emitter : block.emitters) length = std::max(length, emitter.EndFrame());
        // A loop sets the length whether the particles end earlier or later, because SpritesAt
        // wraps their ages around it.
        if (loop > 0) length = loop;
        if (length > kMostFrames) block.heading.Fail("an effect has at most 99 frames");
        for (int frame = 0; frame < length; ++frame) AddFrame(SpritesAt(block.emitters, frame, loop));
        // The last record is never shown.
        frames.emplace_back();
        // Checked after the last frame, since a picture counts once however many frames use it.
        if (pictures.size() > kMostPictures) {
            block.heading.Fail(svg::Format("it needs {} pictures, and the battle holds 30", pictures.size()));
        }
    }

    void AddTo(Pack& pack, const Motifs& motifs) const {
        const std::string folder = svg::Format("skill/effect/{}/", number);
        pack.AddFile(folder + svg::Format("{}.eff", number), Bytes());
        for (const auto& [picture, slot] : pictures) {
            const std::string art = svg::Format("<g opacity='{}'>{}</g>", picture.opacity,
                                                motifs.Compose(picture.motif, Motifs::kFine, slot.user));
            // Files are numbered from 1, while the layer records count from 0. Turn and opacity
            // are part of the picture because a layer can only be moved and stretched.
            pack.AddPicture(folder + std::to_string(slot.index + 1), slot.side, slot.side,
                            svg::Placed(art, slot.side / 2.0, slot.side / 2.0, slot.side / 108.0, picture.turn),
                            slot.user.Where());
        }
    }

private:
    struct Slot {
        // The order of first use, which differs from the order in which the map is walked.
        int index = 0;
        // The first particle that needed the picture; problems with the motif are reported at its
        // line.
        Place user;
        // The longest side among the sprites that share the picture, after the cap in AddFrame.
        int side = 0;
    };

    void AddFrame(std::vector<Sprite> sprites) {
        if (sprites.size() > kMostLayers) {
            block.heading.Fail(
                svg::Format("frame {} has {} particles, and the battle holds 30", frames.size(), sprites.size()));
        }
        for (const Sprite& sprite : sprites) {
            // The size is taken before the insertion, so a new picture gets the next free index.
            // If the picture is known already, try_emplace leaves its slot alone and this one is
            // dropped.
            const Slot fresh{static_cast<int>(pictures.size()), sprite.emitter->place};
            Slot& slot = pictures.try_emplace(PictureOf(sprite), fresh).first->second;
            // Faintness is tested first, so a solid particle that has nearly faded is also held to
            // 96.
            const double largest = sprite.opacity <= kFaint ? kLargestFaint
                                   : sprite.emitter->solid  ? kLargestSolid
                                                            : kLargestLight;
            // The picture grows to its largest use and WriteLayer shrinks it for the others.
            // Emitter demands sizes of at least 1, so the side is not zero when WriteLayer divides
            // by it.
            slot.side =
                std::max(slot.side, static_cast<int>(std::min(largest, std::max(sprite.size.x, sprite.size.y))));
        }
        frames.push_back(std::move(sprites));
    }

    void WriteLayer(ByteWriter& out, const Sprite& sprite, Pair anchor) const {
        // The lookup finds a slot for each sprite, because AddFrame entered them under the same
        // key.
        const Slot& slot = pictures.at(PictureOf(sprite));
        const auto whole = [](double value) { return static_cast<int>(std::lround(value)); };
        // The battle draws a layer at 100 + 1.5 * value percent.
        const auto stretch = [&](double size) { return whole((size / slot.side - 1) * 100 / 1.5); };
        // The offset is counted from the anchor, so a particle that lies on the anchor gets 0, 0.
        out.Int16(slot.index * 1000).Int16(whole(sprite.centre.x - anchor.x)).Int16(whole(sprite.centre.y - anchor.y));
        // The axes are stretched separately, since the picture is square and the particle may not
        // be. A width of 240 on a picture of 192 writes 17, which is drawn at 125.5 percent.
        out.Padded("", 4).Int16(stretch(sprite.size.x)).Int16(stretch(sprite.size.y));
        out.Padded("", 10).Int16(sprite.emitter->solid);
    }

    std::string Bytes() const {
        const Pair anchor = AnchorOf(number, block.words[2], block.heading);
        // Without the option this is -1, which matches no frame.
        const int flash = block.Option("flash", -1);
        ByteWriter out(std::endian::little);
        // The closing record is written below like the others but left out of this count.
        out.Padded("", 4).Int16(static_cast<int>(frames.size()) - 1);
        for (int frame = 0; frame < std::ssize(frames); ++frame) {
            out.Int16(static_cast<int>(frames[frame].size()));
            for (const Sprite& sprite : frames[frame]) WriteLayer(out, sprite, anchor);
            out.Padded("", 10).Int16(kOneTick).Int16(frame == flash);
        }
        return out.Int32(static_cast<int>(pictures.size())).Bytes();
    }

    const Block& block;
    int number;
    // Includes the empty closing record at the end.
    std::vector<std::vector<Sprite>> frames;
    std::map<Picture, Slot> pictures;
};

// Draws each frame whole, so turns and opacities stay exact here instead of being rounded to the
// steps of PictureOf.
void AddEffectSheet(Pack& pack, const Motifs& motifs, const Block& block) {
    // The origin of the particles lies in the middle of a picture of 400 by 400, which is also its
    // hot spot.
    constexpr int kReach = 200;
    std::vector<Frame> frames;
    for (int index = 0; index < block.heading.ToInt(block.words[2]); ++index) {
        std::string art;
        for (const Sprite& sprite : SpritesAt(block.emitters, index)) {
            art += svg::Format("<g opacity='{}' transform='translate({} {}) scale({} {}) rotate({})'>{}</g>",
                               sprite.opacity, kReach + sprite.centre.x, kReach + sprite.centre.y, sprite.size.x / 108,
                               sprite.size.y / 108, sprite.turn,
                               motifs.Compose(sprite.emitter->motif, Motifs::kFine, sprite.emitter->place));
        }
        frames.push_back(
            {art, 2 * kReach, 2 * kReach, kReach, kReach, true, std::to_string(index), block.heading.Where()});
    }
    pack.AddSheet(block.words[1], std::move(frames));
}

void CheckCoverage(const Pack& pack, const std::map<int, std::string>& origins) {
    for (const Skill& skill : ReadSkills(pack)) {
        const auto found = origins.find(skill.icon);
        // Only active skills need an effect. The map holds one origin for a number, so active
        // skills that share an icon must agree on the origin.
        if (skill.IsActive() && (found == origins.end() || found->second != OriginOf(skill))) {
            skill.place.Fail(svg::Format("it needs 'effect {} {}' in effects/", skill.icon, OriginOf(skill)));
        }
    }
    for (int number = kFirstStatusEffect; number <= kLastStatusEffect; ++number) {
        if (!origins.contains(number)) {
            // No heading or skill can be blamed for a missing number, so the message points at the
            // first line of the file for statuses.
            Place{pack.Source("effects/statuses.fx"), 1}.Fail(svg::Format("every battle loads effect {}", number));
        }
    }
}

void CompileEffects(Pack& pack) {
    const Motifs motifs(pack);
    std::map<int, std::string> origins;
    // The list of blocks lives until the loop ends, which the references in Animation and Sprite
    // rely on.
    for (const Block& block : ReadBlocks(pack)) {
        pack.Attempt([&] {
            // Has to come before the number is read, since the second word of a sheet is a name.
            if (block.words[0] == "sheet") return AddEffectSheet(pack, motifs, block);
            const int number = block.heading.ToInt(block.words[1]);
            // Noted before the animation is built, so the number is on record even if building it
            // fails.
            origins[number] = block.words[2];
            Animation(block, number).AddTo(pack, motifs);
        });
    }
    CheckCoverage(pack, origins);
}

const Module kModule("effects", CompileEffects);

}  // namespace
}  // namespace pack
