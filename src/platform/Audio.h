#pragma once

#include <string>

namespace platform {

// One tune and any number of effects, named by Files::FullPath. A missing file or device plays nothing.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void SetMusicVolume(float volume) = 0;  // 0 to 1
    virtual void PreloadMusic(const std::string& path) = 0;
    virtual void PlayMusic(const std::string& path) = 0;  // looping
    virtual void StopMusic() = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    virtual void SetEffectsVolume(float volume) = 0;
    virtual void PreloadEffect(const std::string& path) = 0;
    virtual void UnloadEffect(const std::string& path) = 0;
    virtual int PlayEffect(const std::string& path) = 0;  // an id, or -1
    virtual void StopAllEffects() = 0;
};

}  // namespace platform
