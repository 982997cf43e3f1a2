#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "drive/HeadlessGame.h"

namespace fuzz {

// A network on which the one request under way waits until it is answered, and nothing can be fetched: an answer
// names any address.
class HeldHttp : public platform::HttpClient {
public:
    void Send(platform::HttpRequest request, Completion completion) override;
    void CancelAll() override { held.reset(); }
    std::optional<std::string> Download(const std::string& /*url*/) override { return std::nullopt; }

    // Completes the request under way with this body, as a whole answer with status 200; false if there is none.
    bool Answer(std::string_view body);

private:
    std::optional<std::pair<std::string, Completion>> held;  // tag and completion
};

// The whole game without a window, on the release build's content, launched once and shared by every input of a
// fuzzer. It stands on the title with user 5 signed in and the tables loaded; the state of the screen takes every
// message and does nothing.
class FuzzedGame : public drive::HeadlessGame {
public:
    static constexpr std::string_view kServerUrl = "https://game.test/";

    static FuzzedGame& Get();

    // Empties the request queue, the pop-ups and the log that an input may have filled.
    void Tidy();

    HeldHttp http;

private:
    FuzzedGame();

    platform::HttpClient& Http() override { return http; }
    void FinishTransfers() override {}
};

}  // namespace fuzz
