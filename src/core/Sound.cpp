/*
 * Plays music and effects from numbered slots through the platform's audio. Loading turns a name
 * into a full path, preloads it and keeps it in the slot; Play ignores a slot without a path. The
 * options are read at each Play, so turning one off does not by itself stop what is sounding.
 */
#include "core/Sound.h"

#include "core/FileManager.h"
#include "core/Globals.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "platform/Audio.h"
#include "platform/Host.h"
#include "platform/Platform.h"

DEFINE_GLOBAL(g_Sound);

namespace {

constexpr float kEffectsVolume = 0.9F;
constexpr float kMusicVolume = 0.6F;

platform::Audio& TheAudio() { return *platform::Get().audio; }

}  // namespace

Sound::Sound() {
    TheAudio().SetEffectsVolume(kEffectsVolume);
    TheAudio().SetMusicVolume(kMusicVolume);
}

void Sound::Load(int slot, std::string_view name) {
    LoadFile(slot, FixedText<250>("sound/").Append(name).Append(".mp3"));
}

void Sound::Load2(int slot, std::string_view name) {
    LoadFile(slot, FixedText<250>("sound/").Append(name).Append(".ogg"));
}

void Sound::LoadFile(int slot, std::string_view file) {
    if (!HasIndex(slots, slot)) return;
    const std::string& path = slots[slot].path = platform::Get().files->FullPath(file);
    if (slot == SND_MUSIC) return TheAudio().PreloadMusic(path);
    TheAudio().PreloadEffect(path);
}

void Sound::Unload(int slot) {
    // Music is only stopped. The slot keeps its path, so Resume can still play it.
    if (slot == SND_MUSIC) return Stop(slot);
    if (!HasIndex(slots, slot)) return;
    // This silences all effects, not just the one about to be unloaded.
    TheAudio().StopAllEffects();
    TheAudio().UnloadEffect(slots[slot].path);
    slots[slot].path.clear();
}

void Sound::UnloadAll() {
    AllStop();
    for (Slot& slot : slots) slot.path.clear();
}

void Sound::Play(int slot, bool loop) {
    if (!HasIndex(slots, slot) || slots[slot].path.empty()) return;
    if (g_GameOption[slot == SND_MUSIC ? OPTION_MUSIC : OPTION_EFFECTS] == 0) return;
    // The slot chooses the option, but loop chooses the player: any slot played with it goes out
    // as music.
    if (loop) return TheAudio().PlayMusic(slots[slot].path);
    slots[slot].effectId = TheAudio().PlayEffect(slots[slot].path);
}

void Sound::Stop(int /*slot*/) { TheAudio().StopMusic(); }

void Sound::AllStop() {
    TheAudio().StopMusic();
    TheAudio().StopAllEffects();
}

void Sound::Pause(int slot) {
    if (slot != SND_MUSIC) return;
    TheAudio().StopMusic();
    TheAudio().PauseMusic();
}

void Sound::Resume(int slot) {
    // Pause has stopped the music, so the track is started anew, and only if the option allows it.
    if (slot == SND_MUSIC) Play(slot, true);
}

void Sound::Vibrate() {
    if (g_GameOption[OPTION_VIBRATION] != 0) platform::Get().host->vibrate();
}
