#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

enum SoundSlot {
    SND_MUSIC = 0,
    SND_CLICK = 1,
    SND_BUILD = 2,
    SND_DESTROY = 3,
    SND_SUMMON = 4,
    SND_ATTACK = 5,
    SND_WIN = 6,
    SND_LOSE = 7,
    SND_SKILL = 9,  // the first of kSkillSounds
};

inline constexpr int kSkillSounds = 39;

// Music and effects by slot, obeying the player's options.
class Sound {
public:
    Sound();

    void Load(int slot, std::string_view name);
    void Load2(int slot, std::string_view name);  // Ogg instead of MP3
    void Unload(int slot);
    void UnloadAll();

    void Play(int slot, bool loop);
    void Stop(int slot);
    void AllStop();
    void Pause(int slot);
    void Resume(int slot);
    void Vibrate();

private:
    struct Slot {
        std::string path;  // empty: not loaded
        int effectId = -1;
    };

    void LoadFile(int slot, std::string_view file);

    std::array<Slot, 80> slots;
};

extern std::unique_ptr<Sound> g_Sound;
