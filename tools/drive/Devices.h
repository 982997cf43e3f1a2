#pragma once

// What stands in for a phone when the game is played by a program. Each device keeps a record of what it was asked.

#include <deque>
#include <functional>
#include <map>
#include <set>

#include "platform/Audio.h"
#include "platform/Clocks.h"
#include "platform/DirectoryFiles.h"
#include "platform/Host.h"
#include "platform/sdl/GlRenderer.h"

namespace drive {

// Made empty, and removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
};

// Signs in at once, and plays an advertisement in two frames.
class ScriptedHost : public platform::Host {
public:
    std::string PhoneInfo() override { return country; }
    bool OffersSignIn() override { return true; }
    void googleConnect() override;
    std::optional<int> ReadyGoogle() override;
    void ShowToast(std::string_view text) override { toasts.emplace_back(text); }
    void OpenSite(std::string_view address) override { links.emplace_back(address); }
    void PlayUnityAd() override;
    void SetAdMob(int command) override { bannerCommands.push_back(command); }
    void vibrate() override { ++vibrations; }

    // Makes the next call into the core that is due.
    void BetweenFrames();
    // An answer is still due, or the core has yet to notice the sign-in.
    bool IsBusy() const { return !due.empty() || (signedIn && !polled); }
    void OnLaunch();

    std::string country;
    std::string account;  // empty: the sign-in fails
    bool skipsAdvertisements = false;

    std::vector<std::string> toasts;
    std::vector<std::string> links;
    std::vector<int> bannerCommands;
    int advertisements = 0;
    int vibrations = 0;

private:
    std::deque<std::function<void()>> due;
    bool signedIn = false;
    bool polled = false;
};

// Sounds are known by the names the game gives them: "click" for sound/click.mp3.
class SilentAudio : public platform::Audio {
public:
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void PreloadMusic(const std::string& /*path*/) override {}
    void PlayMusic(const std::string& path) override;
    void StopMusic() override { music.clear(); }
    void PauseMusic() override { paused = true; }
    void ResumeMusic() override { paused = false; }
    void SetEffectsVolume(float volume) override { effectsVolume = volume; }
    // Known from then on, so that playing it needs no memory, as with a real device.
    void PreloadEffect(const std::string& path) override;
    void UnloadEffect(const std::string& /*path*/) override {}
    int PlayEffect(const std::string& path) override;
    void StopAllEffects() override {}

    // How often an effect has been played.
    int Played(std::string_view name) const;

    std::string music;  // what is playing; empty for nothing
    bool paused = false;
    float musicVolume = 1;
    float effectsVolume = 1;

private:
    std::map<std::string, int, std::less<>> effects;
};

// The asset folder, with files in memory laid over it.
class WatchedFiles : public platform::DirectoryFiles {
public:
    using DirectoryFiles::DirectoryFiles;

    std::optional<platform::Bytes> ReadPackaged(std::string_view name) override;
    std::string FullPath(std::string_view name) override;

    void Put(const std::string& name, platform::Bytes bytes) { laidOver[name] = std::move(bytes); }
    void Put(const std::string& name, std::string_view text) { Put(name, platform::Bytes(text.begin(), text.end())); }
    void Hide(const std::string& name) { laidOver[name] = std::nullopt; }
    void Uncover(const std::string& name) { laidOver.erase(name); }

    std::set<std::string> missing;  // asked for in vain
    int64_t reads = 0;              // files asked for, found or not

private:
    std::map<std::string, std::optional<platform::Bytes>, std::less<>> laidOver;
};

// Gives the queued numbers first, then the fixed one if there is one, else the seed's.
class ScriptedRandom : public platform::RandomSource {
public:
    explicit ScriptedRandom(uint32_t seed) : seeded(seed) {}
    int Next() override;

    std::deque<int> queued;
    std::optional<int> fixed;
    int64_t drawn = 0;

private:
    platform::SeededRandom seeded;
};

class KeptLog : public platform::Logger {
public:
    void Write(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;
};

// The real renderer, which also keeps the frame's labels, joined in the order they were drawn.
class WatchedRenderer : public platform::sdl::GlRenderer {
public:
    using GlRenderer::Draw;
    using GlRenderer::GlRenderer;

    void Draw(const platform::Label& label) override;

    std::string text;
};

}  // namespace drive
