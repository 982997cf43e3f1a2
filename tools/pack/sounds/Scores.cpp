// Compiles content/sounds/*.score into sound/NAME.mp3. The notation is described in voices.txt there.
#include <algorithm>
#include <cmath>
#include <random>

#include "pack/Pack.h"
#include "pack/Svg.h"
#include "pack/Tokens.h"
#include "pack/sounds/Synth.h"

namespace pack {
namespace {

// Part of the cache key. Raise it when the same score would sound different.
constexpr char kRevision[] = "1\n";
// Three notes of 0.33 end at 0.99, which still counts as beat 1.
constexpr double kTolerance = 0.02;  // of a beat, for thirds written as decimals

using Voices = std::map<std::string, Voice>;

// "800>200" slides from one value to the other. A single number is both front and back of the
// split, so it stays constant. Without the setting the sweep keeps what it had.
void ReadSweep(Arguments& arguments, std::string_view prefix, Sweep& sweep) {
    const auto value = arguments.Value(prefix);
    if (!value) return;
    const std::vector<std::string> ends = Split(*value, '>');
    sweep = {arguments.place.ToNumber(ends.front()), arguments.place.ToNumber(ends.back())};
    if (sweep.from <= 0 || sweep.to <= 0) arguments.place.Fail(std::string(prefix) + " must stay above 0");
}

// A given list replaces the old one as a whole, it does not extend it.
void ReadList(Arguments& arguments, std::string_view prefix, std::vector<double>& list) {
    const auto value = arguments.Value(prefix);
    if (!value) return;
    list.clear();
    for (const std::string& number : Split(*value, ',')) list.push_back(arguments.place.ToNumber(number));
}

// Lays the settings found in the arguments over the given voice. It serves both the definitions in
// voices.txt, which start from the defaults, and the tracks, which start from a defined voice.
Voice ReadVoice(Arguments& arguments, Voice voice) {
    constexpr std::pair<const char*, double Voice::*> kSettings[] = {
        {"damping=", &Voice::damping}, {"noise=", &Voice::noise},     {"attack=", &Voice::attack},
        {"decay=", &Voice::decay},     {"sustain=", &Voice::sustain}, {"release=", &Voice::release},
        {"vibrato=", &Voice::vibrato}, {"tremolo=", &Voice::tremolo}, {"rate=", &Voice::rate},
        {"chorus=", &Voice::chorus},   {"pan=", &Voice::pan},         {"resonance=", &Voice::resonance}};
    for (const auto& [prefix, setting] : kSettings) voice.*setting = arguments.Number(prefix, voice.*setting);
    // Relative, unlike the settings above: gain=0.5 on a track halves the gain that the voice was
    // defined with.
    voice.gain *= arguments.Number("gain=", 1);
    ReadList(arguments, "partials=", voice.partials);
    ReadList(arguments, "ratios=", voice.ratios);
    ReadSweep(arguments, "pitch=", voice.pitch);
    ReadSweep(arguments, "low=", voice.lowPass);
    ReadSweep(arguments, "band=", voice.bandPass);
    if (std::min({voice.attack, voice.release, voice.resonance, voice.rate}) <= 0) {
        arguments.place.Fail("attack, release, resonance and rate must be above 0");
    }
    return voice;
}

// Takes "C", "F#" or "Bb" off the text. Semitones above C.
int TakePitchClass(const Place& place, std::string_view& text) {
    // The position in the string is the number of semitones: C is 0, E 4, F 5, B 11. The dots hold
    // the places of the black keys, so a dot in the text must be turned away first.
    const size_t natural = text.empty() || text[0] == '.' ? text.npos : std::string_view("C.D.EF.G.A.B").find(text[0]);
    if (natural == text.npos) place.Fail("'" + std::string(text) + "' is not a note");
    const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
    // What follows the note stays in the text for the caller, the "m" of a chord or the octave of
    // a note. Cb gives -1 and B# gives 12, so results may lie just outside one octave.
    text.remove_prefix(accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

// 57 is the A of octave 4: 9 + 12 * 4.
double Hertz(int semitonesAboveC0) { return 440 * std::pow(2, (semitonesAboveC0 - 57) / 12.0); }

// Collects the notes of one sound. The heading sets the tempo and the chords, one for each bar,
// and must be read before the tracks, which depend on both.
class Score {
public:
    Score(const Voices& voices, Arguments& heading)
        : voices(voices), beat(60 / heading.Number("tempo=", 60)), bar(heading.Number("beats=", 4)) {
        // A tempo of 120 makes a beat of 0.5 seconds. A tempo of 0 makes it infinite, which the
        // upper bound catches, and the negated test also turns away values that are not numbers.
        if (!(beat > 0 && beat < 60 && bar > 0)) heading.place.Fail("tempo and beats must be above 0");
        sound.reverb = heading.Number("reverb=", sound.reverb);
        sound.level = heading.Number("level=", 0);
        while (const auto names = heading.Next(Token::kWording)) {
            for (const std::string& name : Words(*names)) ReadChord(heading.place, name);
        }
        // In seconds: 8 chords of 4 beats at 0.5 seconds give 16. A heading without chords gives
        // 0.
        sound.loopLength = static_cast<double>(chords.size()) * bar * beat;
    }

    void ReadTrack(const std::string& voiceName, Arguments& arguments) {
        const auto found = voices.find(voiceName);
        if (found == voices.end()) arguments.place.Fail("'" + voiceName + "' is not a voice");
        const Voice voice = ReadVoice(arguments, found->second);
        std::string notes;
        while (const auto more = arguments.Next(Token::kWording)) notes += *more + " ";
        // A track with a quoted wording is a phrase in beats and bars. One without is a series of
        // strokes timed in seconds.
        notes.empty() ? ReadStrokes(voice, arguments) : ReadPhrase(voice, Words(notes), arguments);
    }

    Sound sound;

private:
    struct Chord {
        int root, third;
    };

    void ReadChord(const Place& place, std::string_view name) {
        if (name == "|") return;
        const int root = TakePitchClass(place, name);
        if (!name.empty() && name != "m") place.Fail("a chord is major (C) or minor (Cm)");
        // G, 7 semitones up, becomes -5, and F sharp stays 6. Adding 5 first keeps the left side
        // of % positive even for Cb, which is -1.
        chords.push_back({(root + 5) % 12 - 5, name.empty() ? 4 : 3});  // roots lie from the G below to F sharp
    }

    void ReadStrokes(const Voice& voice, Arguments& arguments) {
        const double at = arguments.Number("at=", 0), length = arguments.Number("length=", 0.3);
        const double every = arguments.Number("every=", 0.1), scatter = arguments.Number("scatter=", 0);
        const double step = arguments.Number("step=", 0), fade = arguments.Number("fade=", 1);
        const int times = static_cast<int>(arguments.Number("times=", 1));
        if (at < 0 || every < 0 || length <= 0) arguments.place.Fail("at, every and length cannot be negative");
        // Left at its default seed, so the same score yields the same strokes in every build, as
        // its cache key requires.
        std::minstd_rand random;
        const auto chance = [&] { return static_cast<double>(random() % 1000) / 1000; };
        for (int i = 0; i < times; ++i) {
            // The first stroke falls exactly on `at`. With scatter the others come late by less
            // than 0.7 of the interval, so they keep their order: with every=0.1, stroke 3 starts
            // between 0.3 and 0.37.
            Note note{voice, at + every * (i + (i > 0 && scatter > 0 ? chance() * 0.7 : 0)), length};
            // In semitones turned into a factor: step=12 doubles the frequency with each stroke.
            // Scatter moves it up or down by at most its own value.
            const double shift = std::pow(2, (step * i + scatter * (2 * chance() - 1)) / 12);
            // The band is moved along with the pitch, so strokes made of filtered noise rise and
            // fall too.
            for (Sweep* sweep : {&note.voice.pitch, &note.voice.bandPass})
                *sweep = {sweep->from * shift, sweep->to * shift};
            note.voice.gain *= std::pow(fade, i);
            sound.notes.push_back(note);
        }
    }

    // The semitones that a word stands for, `time` beats into the score.
    std::vector<int> Pitches(const Place& place, std::string_view word, double time, int octave) const {
        // A named note carries its own octave, so the track's octave setting does not apply: A4 is
        // 9 + 48 = 57.
        if (word[0] >= 'A' && word[0] <= 'G') {
            const int pitchClass = TakePitchClass(place, word);
            return {pitchClass + 12 * place.ToInt(word)};
        }
        // The tolerance keeps a note at 3.99, meant for beat 4, from taking the chord of the bar
        // before.
        const auto index = static_cast<size_t>((time + kTolerance) / bar);
        if (index >= chords.size()) place.Fail("there is no chord for '" + std::string(word) + "'");
        std::vector<int> pitches;
        for (const char digit : word) {
            if (digit < '1' || digit > '9') place.Fail("'" + std::string(word) + "' is not a note");
            // Digits climb the chord: 1, 2, 3 are root, third and fifth, and 4, 5, 6 the same an
            // octave up. Over C major in octave 4, "135" gives 48, 55 and 64.
            const int tones[] = {0, chords[index].third, 7};
            pitches.push_back(chords[index].root + tones[(digit - '1') % 3] + 12 * (octave + (digit - '1') / 3));
        }
        return pitches;
    }

    void ReadPhrase(const Voice& voice, const std::vector<std::string>& words, Arguments& arguments) {
        const Place& place = arguments.place;
        const int octave = static_cast<int>(arguments.Number("octave=", 4));
        const int transpose = static_cast<int>(arguments.Number("transpose=", 0));
        // The last bar is included: from=5 to=8 with 4 beats covers beats 16 to 32. Without "to"
        // the end is 0 and the phrase plays once.
        const double hold = arguments.Number("hold=", 0.92), end = arguments.Number("to=", 0) * bar;
        // A length holds until the next one is given, so in "C4:2 D4" both notes last 2 beats.
        double time = (arguments.Number("from=", 1) - 1) * bar, beats = 1;
        if (time < 0 || hold <= 0) place.Fail("from starts at 1, and hold is above 0");
        // Bar lines do not advance the time. A note in front makes sure that each pass of the loop
        // below does, so that it ends.
        if (words.empty() || words[0] == "|") place.Fail("a phrase starts with a note");
        // Repeats the whole phrase until the end is reached. The last pass is not cut short, so it
        // may run past the end.
        do {
            for (const std::string& word : words) {
                if (word == "|") {
                    time = EndOfBar(place, time);
                    continue;
                }
                const std::vector<std::string> parts = Split(word, ':');
                if (parts.size() > 1) beats = place.ToNumber(parts[1]);
                if (beats <= 0 || parts[0].empty()) place.Fail("'" + word + "' is not a note");
                // From beats to seconds. Hold shortens the sound but not the time until the next
                // note.
                Note note{voice, time * beat, beats * beat * hold};
                if (std::abs(std::remainder(time, 1)) > kTolerance) note.voice.gain *= 0.8;  // lighter off the beat
                // "x" sounds the voice at its own pitch, as a drum needs, and "-" is a rest that
                // only lets time pass.
                if (parts[0] == "x") {
                    sound.notes.push_back(note);
                } else if (parts[0] != "-") {
                    for (const int pitch : Pitches(place, parts[0], time, octave)) {
                        // Replaces the voice's own sweep by a steady pitch.
                        note.voice.pitch = {Hertz(pitch + transpose), Hertz(pitch + transpose)};
                        sound.notes.push_back(note);
                    }
                }
                time += beats;
            }
        } while (time < end - kTolerance);
    }

    double EndOfBar(const Place& place, double time) const {
        // The bar number in the message is rounded: at beat 7 of bars of 4, 7 / 4 = 1.75 names bar
        // 2.
        if (std::abs(std::remainder(time, bar)) > kTolerance) {
            place.Fail(svg::Format("bar {} does not have {} beats", std::max(1.0, std::round(time / bar)), bar));
        }
        // Snaps to the exact bar, so that errors from decimal thirds do not add up over a long
        // phrase.
        return std::round(time / bar) * bar;
    }

    // Only referred to, so the voices must outlive the score.
    const Voices& voices;
    const double beat;  // in seconds
    const double bar;   // in beats
    std::vector<Chord> chords;
};

// `entries` are a "sound" line and its tracks.
void AddSound(Pack& pack, const Voices& voices, std::string key, const std::vector<Line>& entries) {
    std::string name;
    std::optional<Score> score;
    for (const Line& entry : entries) {
        // The key arrives with the text of all voices in it, and the lines of this sound are
        // added. A changed voice therefore renews every sound, a changed track only its own.
        key += entry.text + "\n";
        std::string_view rest = entry.text;
        const std::string first = TakeWord(rest);
        if (!score && first != "sound") entry.Fail("a score starts with 'sound NAME'");
        if (!score) name = TakeWord(rest);
        Arguments arguments(entry, Tokenise(entry, rest));
        if (score) {
            score->ReadTrack(first, arguments);
        } else {
            score.emplace(voices, arguments);
        }
        arguments.ExpectNoMore(first);
    }
    // The job owns its sound by move and refers to neither the score nor the voices, which are
    // gone once these functions return. The score exists here because CompileSounds passes no
    // empty group.
    pack.AddJob("sound/" + name + ".mp3", key,
                [sound = std::move(score->sound)] { return EncodeMp3(Synthesise(sound)); });
}

void CompileSounds(Pack& pack) {
    const std::vector<std::string> paths = ListFiles(pack.Source("sounds"), ".score");
    if (paths.empty()) return;
    Voices voices;
    std::string key = kRevision;
    for (const Line& entry : ReadEntries(pack.Source("sounds/voices.txt"))) {
        key += entry.text + "\n";
        std::string_view rest = entry.text;
        const std::string name = TakeWord(rest);
        Arguments arguments(entry, Tokenise(entry, rest));
        voices[name] = ReadVoice(arguments, {});
        arguments.ExpectNoMore(name);
    }
    for (const std::string& path : paths) {
        std::vector<std::vector<Line>> sounds;
        for (const Line& entry : ReadEntries(path)) {
            // The first entry opens a group whatever it says, so a file that starts wrongly
            // reaches the check in AddSound.
            if (sounds.empty() || entry.text.starts_with("sound ")) sounds.emplace_back();
            sounds.back().push_back(entry);
        }
        // One attempt for each sound. AddSound takes the key by value, so every sound starts again
        // from the text of the voices.
        for (const std::vector<Line>& entries : sounds) pack.Attempt([&] { AddSound(pack, voices, key, entries); });
    }
}

const Module kModule("sounds", CompileSounds);

}  // namespace
}  // namespace pack
