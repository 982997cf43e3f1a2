#pragma once

#include <memory>

#include "platform/Audio.h"

namespace platform::sdl {

// Sound through SDL_mixer. Without a device everything works and nothing is heard.
class MixerAudio : public Audio {
public:
    MixerAudio();
    ~MixerAudio() override;

    void SetMusicVolume(float volume) override;
    void PreloadMusic(const std::string& /*path*/) override {}  // music is streamed
    void PlayMusic(const std::string& path) override;
    void StopMusic() override;
    void PauseMusic() override;
    void ResumeMusic() override;

    void SetEffectsVolume(float volume) override;
    void PreloadEffect(const std::string& path) override;
    void UnloadEffect(const std::string& path) override;
    int PlayEffect(const std::string& path) override;
    void StopAllEffects() override;

private:
    struct Device;
    std::unique_ptr<Device> device;  // null when none could be opened
};

}  // namespace platform::sdl
