/*
 * Runs one game whose requests go nowhere until the fuzzer answers them. Send holds a request's
 * completion, Answer calls it with the fuzzer's bytes, and Tidy drops whatever is left before the
 * next input.
 */
#include "FuzzedGame.h"

#include "core/Process.h"
#include "core/UnitInfo.h"
#include "server/Account.h"
#include "server/HttpCtrl.h"
#include "toolkit/PopupCtrl.h"

namespace fuzz {
namespace {

constexpr int kSignedInUser = 5;
constexpr int kUpdateKey = 77;

class IdleScreen : public IProcess {
public:
    void Draw() override {}
};

drive::Options FuzzOptions() {
    drive::Options options;
    options.noGl = true;
    options.settings.serverUrl = FuzzedGame::kServerUrl;
    options.settings.chatPort = 0;  // nobody can listen there
    return options;
}

}  // namespace

void HeldHttp::Send(platform::HttpRequest request, Completion completion) {
    held.emplace(std::move(request.tag), std::move(completion));
}

bool HeldHttp::Answer(std::string_view body) {
    if (!held) return false;
    // The slot is emptied before the completion runs, because a handler may send the next request
    // from inside it. Resetting afterwards would throw that request away.
    auto [tag, completion] = std::move(*held);
    held.reset();
    completion({std::move(tag), true, std::string(body)});
    return true;
}

FuzzedGame& FuzzedGame::Get() {
    static FuzzedGame game;
    return game;
}

FuzzedGame::FuzzedGame() : HeadlessGame(FuzzOptions()) {
    Launch();
    // Set after Launch(), so that this screen and the state below are what the inputs start from.
    g_Proc = std::make_unique<IdleScreen>();
    g_ProcState = PS_TITLE;
    g_UserCode = kSignedInUser;
    g_UpdateKey = kUpdateKey;
    g_UnitInfo->LoadUnitInfo(true);
    g_UnitInfo->LoadSkillInfo(true);
    Tidy();
}

void FuzzedGame::Tidy() {
    http.CancelAll();
    g_HttpCtrl->InitPacket();
    while (g_PopupCtrl->top > 0) g_PopupCtrl->Destroy();
    log.lines.clear();
}

}  // namespace fuzz
