/*
 * Renders a list of notes into interleaved stereo samples. Synthesise sizes one buffer for the
 * whole sound, Play adds each note into it, AddReverb lays echoes over the finished mix, and Level
 * sets the loudness and rounds off peaks. The end of a loop is folded back to its start before
 * levelling, while an effect is levelled first and then trimmed by a threshold on the final scale.
 * One generator with the default seed serves the notes in turn, so the same notes in the same
 * order give the same noise.
 */
#include "pack/sounds/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace pack {
namespace {

using std::numbers::pi;
using Samples = std::vector<float>;

constexpr double kTuneLoudness = -19;    // decibels, over the whole tune
constexpr double kEffectLoudness = -17;  // over an effect's loudest fifth of a second
constexpr double kCeiling = 0.79;        // leaves room for the encoder's overshoot
constexpr double kHighestPartial = 14000;
constexpr double kReverbTail = 1.6;
constexpr int kBlock = 32;  // samples between updates of pitch and filter

// Counts left and right pairs, so a size in the buffer is twice this: 0.2 seconds are 8820 frames
// and 17640 samples.
size_t Frames(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Moves by equal ratios in equal time: from 200 to 800, half way is 400. The cap on the share
// holds the final value through the release.
double Glide(Sweep sweep, double share) { return sweep.from * std::pow(sweep.to / sweep.from, std::min(share, 1.0)); }

// Takes turns, not radians, so whole turns drop out in the modulo and 0.25 reads entry 2048, the
// peak. Turns must not be negative, because they are cast to an unsigned index.
double Sine(double turns) {
    constexpr int kSteps = 8192;
    static const auto kTable = [] {
        std::array<float, kSteps> table{};
        for (int i = 0; i < kSteps; ++i) table[i] = static_cast<float>(std::sin(2 * pi * i / kSteps));
        return table;
    }();
    return kTable[static_cast<size_t>(turns * kSteps) % kSteps];
}

// A state-variable filter, which stays stable while it is swept.
struct Filter {
    // The cap keeps the tangent in bounds, as it grows without limit towards half the sample rate.
    // s1 and s2 are left alone, so a sweep carries on smoothly from block to block.
    void Tune(double cutoff, double resonance) {
        g = std::tan(pi * std::min(cutoff, 16000.0) / kSampleRate);
        k = 1 / resonance;
    }
    void Feed(double input) {
        band = (s1 + g * (input - s2)) / (1 + g * (g + k));
        low = s2 + g * band;
        s1 = 2 * band - s1;
        s2 = 2 * low - s2;
    }
    double g = 0, k = 1, s1 = 0, s2 = 0, low = 0, band = 0;
};

double Envelope(const Note& note, double time) {
    const Voice& v = note.voice;
    double level = std::min(1.0, time / v.attack);
    if (v.decay > 0) level *= std::lerp(v.sustain, 1.0, std::exp(-std::max(0.0, time - v.attack) / v.decay));
    // Half way through the release a quarter of the level is left. The floor at 0 matters because
    // Play also asks for times just past the end, where the square would rise again.
    if (time > note.length) level *= std::pow(std::max(0.0, 1 - (time - note.length) / v.release), 2);
    return level * (1 - v.tremolo * (0.5 + 0.5 * Sine(time * v.rate)));
}

struct Partial {
    double ratio, strength;
};

std::vector<Partial> Spectrum(const Voice& v, double pitch, double time) {
    std::vector<Partial> spectrum;
    for (size_t i = 0; i < v.partials.size(); ++i) {
        const double rank = static_cast<double>(i), ratio = i < v.ratios.size() ? v.ratios[i] : rank + 1;
        if (pitch * ratio > kHighestPartial) continue;
        const double strength = v.partials[i] * std::exp(-v.damping * rank * time);
        spectrum.push_back({ratio, strength});
        if (v.chorus > 0) spectrum.push_back({ratio * (1 + v.chorus), strength * 0.6});
    }
    return spectrum;
}

void Play(const Note& note, std::minstd_rand& random, Samples& out) {
    const Voice& v = note.voice;
    // The angle runs over a quarter turn, so the summed power is the same for each pan from -1 to
    // 1; the centre gives each ear 0.707.
    const double angle = (v.pan + 1) * pi / 4, left = v.gain * std::cos(angle), right = v.gain * std::sin(angle);
    const size_t first = Frames(note.start), count = Frames(note.length + v.release);
    Filter low, band;
    // Summed sample by sample, not taken as time times pitch, so that a new pitch in the next
    // block bends the wave without a click.
    double phase = 0;
    for (size_t block = 0; block < count; block += kBlock) {
        const double time = static_cast<double>(block) / kSampleRate, share = time / note.length;
        const double pitch = Glide(v.pitch, share) * (1 + v.vibrato * Sine(time * v.rate) * std::min(1.0, time * 4));
        const std::vector<Partial> spectrum = Spectrum(v, pitch, time);
        if (v.lowPass.from > 0) low.Tune(Glide(v.lowPass, share), v.resonance);
        if (v.bandPass.from > 0) band.Tune(Glide(v.bandPass, share), v.resonance);
        // Taken at both ends of the block and interpolated below, or the level would step every 32
        // samples.
        const double from = Envelope(note, time), to = Envelope(note, time + 1.0 * kBlock / kSampleRate);
        for (size_t i = 0; i < kBlock && block + i < count; ++i, phase += pitch / kSampleRate) {
            double value = v.noise * (2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1);
            for (const Partial& partial : spectrum) value += partial.strength * Sine(phase * partial.ratio);
            if (v.bandPass.from > 0) {
                band.Feed(value);
                value = band.band;
            }
            if (v.lowPass.from > 0) {
                low.Feed(value);
                value = low.low;
            }
            value *= from + (to - from) * static_cast<double>(i) / kBlock;
            out[2 * (first + block + i)] += static_cast<float>(value * left);
            out[2 * (first + block + i) + 1] += static_cast<float>(value * right);
        }
    }
}

// Parallel damped echoes smeared by two all-pass stages; the two ears hear slightly different rooms.
void AddReverb(Samples& samples, double amount) {
    const size_t frames = samples.size() / 2;
    for (size_t ear = 0; ear < 2; ++ear) {
        std::vector<double> wet(frames);
        for (const size_t delay : {1201, 1319, 1433, 1559, 1667, 1789}) {
            std::vector<double> line(delay + 29 * ear);
            double damped = 0;
            for (size_t i = 0; i < frames; ++i) {
                // The line is as long as the delay, so this cell holds what was written one full
                // round earlier. Each round is dulled by the running average and scaled by 0.8,
                // which makes the echoes die out.
                double& cell = line[i % line.size()];
                wet[i] += cell;
                damped = 0.65 * cell + 0.35 * damped;
                cell = samples[2 * i + ear] + 0.8 * damped;
            }
        }
        for (const size_t delay : {557, 223}) {
            std::vector<double> line(delay + 13 * ear);
            for (size_t i = 0; i < frames; ++i) {
                const double delayed = line[i % line.size()], fed = wet[i] + 0.5 * delayed;
                line[i % line.size()] = fed;
                wet[i] = delayed - 0.5 * fed;
            }
        }
        for (size_t i = 0; i < frames; ++i) samples[2 * i + ear] += static_cast<float>(wet[i] * amount * 0.25);
    }
}

// Of the loudest stretch of that many samples.
double Loudness(const Samples& samples, size_t window) {
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += 1.0 * samples[i] * samples[i];
        // Drops the sample that leaves the window, so the sum slides along without being added up
        // afresh.
        if (i >= window) sum -= 1.0 * samples[i - window] * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window));
}

// Peaks above the knee are rounded off towards the ceiling.
void Level(Samples& samples, double decibels, size_t window) {
    constexpr double kKnee = 0.5, kRoom = kCeiling - kKnee;
    const double gain = std::pow(10, decibels / 20) / std::max(1e-9, Loudness(samples, window));
    for (float& sample : samples) {
        const double size = std::abs(sample * gain);
        // The slope at the knee is still 1, so the curve joins without a kink; a size of 1.0 comes
        // out at about 0.77.
        const double limited = size <= kKnee ? size : kKnee + kRoom * std::tanh((size - kKnee) / kRoom);
        sample = static_cast<float>(std::copysign(limited, sample));
    }
}

}  // namespace

std::vector<float> Synthesise(const Sound& sound) {
    double end = sound.loopLength;
    for (const Note& note : sound.notes) end = std::max(end, note.start + note.length + note.voice.release);
    Samples samples(2 * Frames(end + kReverbTail));
    std::minstd_rand random;
    for (const Note& note : sound.notes) Play(note, random, samples);
    if (sound.reverb > 0) AddReverb(samples, sound.reverb);

    if (const size_t loop = 2 * Frames(sound.loopLength); loop > 0) {
        // The loop length is even, so left stays on left, and a tail longer than the loop wraps
        // round more than once.
        for (size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
        samples.resize(loop);
        Level(samples, kTuneLoudness + sound.level, loop);
    } else {
        constexpr float kSilence = 0.001F;
        Level(samples, kEffectLoudness + sound.level, 2 * Frames(0.2));
        const auto last =
            std::find_if(samples.rbegin(), samples.rend(), [](float s) { return std::abs(s) > kSilence; });
        // The distance from the last audible sample to the front is the length to keep, rounded
        // down to whole pairs. A silent effect gives 0 and keeps 0.2 seconds.
        samples.resize(std::max(2 * Frames(0.2), static_cast<size_t>(samples.rend() - last) / 2 * 2));
    }
    return samples;
}

}  // namespace pack
