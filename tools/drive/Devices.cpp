/*
 * Answers the core from queues, maps and counters, while the base classes still do the real
 * reading and drawing. Calls back into the core wait in ScriptedHost's queue until BetweenFrames
 * makes them one at a time, so no answer arrives inside the request for it.
 */
#include "drive/Devices.h"

#include <cstdlib>
#include <filesystem>

#include "core/HostCalls.h"

namespace drive {
namespace {

std::string_view SoundName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and nothing is cut; without a dot, the whole rest is
    // kept.
    path.remove_prefix(path.rfind('/') + 1);
    return path.substr(0, path.rfind('.'));
}

}  // namespace

TempFolder::TempFolder() {
    std::error_code error;
    path = std::filesystem::temp_directory_path(error) / "emberkeep-XXXXXX";
    // An empty path leaves the destructor nothing to remove.
    if (mkdtemp(path.data()) == nullptr) path.clear();
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
}

void ScriptedHost::googleConnect() {
    due.emplace_back([this] {
        if (account.empty()) return host::SendConnectError();
        signedIn = true;
        host::SendGooglInfo(account, "Player");
    });
}

std::optional<int> ScriptedHost::ReadyGoogle() {
    // Asking before the sign-in leaves this false, so IsBusy holds until the core asks again.
    polled = signedIn;
    return signedIn ? kSignedIn : kSignInFailed;
}

void ScriptedHost::PlayUnityAd() {
    ++advertisements;
    due.emplace_back(host::startAD);
    due.emplace_back(skipsAdvertisements ? host::SkippAd : host::endAD);
}

void ScriptedHost::BetweenFrames() {
    if (due.empty()) return;
    // Taken off the queue before it runs, since the call may itself queue another or clear the
    // queue.
    const std::function<void()> call = std::move(due.front());
    due.pop_front();
    call();
}

void ScriptedHost::OnLaunch() {
    due.clear();
    signedIn = polled = false;
}

void SilentAudio::PlayMusic(const std::string& path) {
    music = SoundName(path);
    paused = false;
}

void SilentAudio::PreloadEffect(const std::string& path) { effects.try_emplace(std::string(SoundName(path)), 0); }

int SilentAudio::PlayEffect(const std::string& path) {
    const std::string_view name = SoundName(path);
    const auto known = effects.find(name);
    return ++(known != effects.end() ? known->second : effects[std::string(name)]);
}

int SilentAudio::Played(std::string_view name) const {
    const auto known = effects.find(name);
    return known != effects.end() ? known->second : 0;
}

std::optional<platform::Bytes> WatchedFiles::ReadPackaged(std::string_view name) {
    ++reads;
    // A hidden file is found here as nullopt, so it reads as absent without being listed as
    // missing.
    if (const auto file = laidOver.find(name); file != laidOver.end()) return file->second;
    std::optional<platform::Bytes> bytes = DirectoryFiles::ReadPackaged(name);
    if (!bytes) missing.emplace(name);
    return bytes;
}

std::string WatchedFiles::FullPath(std::string_view name) {
    ++reads;
    std::string path = DirectoryFiles::FullPath(name);
    if (std::error_code error; !std::filesystem::exists(path, error)) missing.emplace(name);
    return path;
}

int ScriptedRandom::Next() {
    ++drawn;
    // Queued and fixed numbers leave the seed's sequence where it was.
    if (queued.empty()) return fixed ? *fixed : seeded.Next();
    const int number = queued.front();
    queued.pop_front();
    return number;
}

void WatchedRenderer::Draw(const platform::Label& label) {
    text += label.text;
    GlRenderer::Draw(label);
}

}  // namespace drive
