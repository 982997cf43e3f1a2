#include "support/FakeHttp.h"

void FakeHttp::Send(platform::HttpRequest request, Completion completion) {
    lines.push_back(request.url.substr(request.url.starts_with(kServerUrl) ? kServerUrl.size() : 0));
    waiting.emplace_back(request.tag, std::move(completion));
    requests.push_back(std::move(request));
}

void FakeHttp::Complete(std::optional<std::string_view> body) {
    if (waiting.empty()) return;
    const auto [tag, completion] = std::move(waiting.front());
    waiting.pop_front();
    completion({tag, body.has_value(), std::string(body.value_or(""))});
}
