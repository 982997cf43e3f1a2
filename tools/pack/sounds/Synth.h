// A small synthesiser: notes in, stereo samples out.
#pragma once

#include <string>
#include <vector>

namespace pack {

inline constexpr int kSampleRate = 44100;

// A value that glides over the length of a note.
struct Sweep {
    double from = 0, to = 0;
};

// Times are seconds, pitches and cut-offs hertz.
struct Voice {
    std::vector<double> partials;  // the strength of each; none for pure noise
    std::vector<double> ratios;    // of each partial to the pitch; 1, 2, 3... when absent
    double damping = 0;            // how much faster each higher partial dies away
    double noise = 0;
    double attack = 0.003;
    double decay = 0;  // time constant of the fall towards `sustain`; 0 for none
    double sustain = 0;
    double release = 0.05;
    double vibrato = 0, tremolo = 0, rate = 5.2;
    double chorus = 0;  // detuning of a second oscillator
    Sweep pitch{440, 440};
    Sweep lowPass, bandPass;  // 0 for none
    double resonance = 0.8;
    double gain = 1, pan = 0;
};

struct Note {
    Voice voice;
    double start = 0, length = 0;
};

struct Sound {
    std::vector<Note> notes;
    double loopLength = 0;  // of a tune: what rings on past it is heard at its start
    double reverb = 0.15;
    double level = 0;  // decibels above or below the common loudness
};

// Left and right samples in turn, at the common loudness and clear of full scale.
std::vector<float> Synthesise(const Sound& sound);
std::string EncodeMp3(const std::vector<float>& samples);

}  // namespace pack
