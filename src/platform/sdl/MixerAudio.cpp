/*
 * Plays one piece of music and many short effects through SDL_mixer. The constructor makes a
 * Device only when sound could be opened; without one, the calls do nothing and PlayEffect returns
 * -1. Effects are loaded on first use and kept by path until they are unloaded.
 */
#include "platform/sdl/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>

#include "platform/Owned.h"

namespace platform::sdl {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kEveryVoice = -1;
constexpr int kForever = -1;

// Half volume gives 64 of the mixer's 128 steps.
int ToMixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME); }

}  // namespace

struct MixerAudio::Device {
    Owned<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects;  // null for a file that does not load
};

MixerAudio::MixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        SDL_Log("There is no sound device, so the game is silent.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kVoices);
    device = std::make_unique<Device>();
}

MixerAudio::~MixerAudio() {
    if (!device) return;
    // Music and effects have to be freed while the mixer is still open.
    device.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::SetMusicVolume(float volume) {
    if (device) Mix_VolumeMusic(ToMixerVolume(volume));
}

void MixerAudio::PlayMusic(const std::string& path) {
    if (!device) return;
    // Replacing the old music frees it, which also stops it, so a file that does not load leaves
    // silence.
    device->music.reset(Mix_LoadMUS(path.c_str()));
    if (device->music) Mix_PlayMusic(device->music.get(), kForever);
}

void MixerAudio::StopMusic() {
    if (device) Mix_HaltMusic();
}

void MixerAudio::PauseMusic() {
    if (device) Mix_PauseMusic();
}

void MixerAudio::ResumeMusic() {
    if (device) Mix_ResumeMusic();
}

void MixerAudio::SetEffectsVolume(float volume) {
    if (device) Mix_Volume(kEveryVoice, ToMixerVolume(volume));
}

void MixerAudio::PreloadEffect(const std::string& path) {
    // The entry is made even when loading fails, so a bad file is not tried again until
    // UnloadEffect forgets it.
    if (device && !device->effects.contains(path)) device->effects[path].reset(Mix_LoadWAV(path.c_str()));
}

void MixerAudio::UnloadEffect(const std::string& path) {
    // Freeing an effect also halts the voices that are playing it.
    if (device) device->effects.erase(path);
}

int MixerAudio::PlayEffect(const std::string& path) {
    if (!device) return -1;
    PreloadEffect(path);
    Mix_Chunk* const effect = device->effects[path].get();
    // Takes the first free voice and returns its number, or -1 when all 24 are busy.
    return effect != nullptr ? Mix_PlayChannel(kEveryVoice, effect, 0) : -1;
}

void MixerAudio::StopAllEffects() {
    if (device) Mix_HaltChannel(kEveryVoice);
}

}  // namespace platform::sdl
