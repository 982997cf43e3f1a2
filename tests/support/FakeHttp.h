#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/HttpClient.h"

// A network on which nothing happens until the test says so.
class FakeHttp : public platform::HttpClient {
public:
    static constexpr std::string_view kServerUrl = "https://game.test/";

    void Send(platform::HttpRequest request, Completion completion) override;
    void CancelAll() override { waiting.clear(); }

    bool InFlight() const { return !waiting.empty(); }
    // Completes the oldest request in flight: with this body, or as a failed transfer.
    void Complete(std::optional<std::string_view> body);

    std::vector<platform::HttpRequest> requests;
    std::vector<std::string> lines;  // of the same requests, without the server: "cmd1002?user_seq=51"

private:
    std::deque<std::pair<std::string, Completion>> waiting;  // by tag
};
