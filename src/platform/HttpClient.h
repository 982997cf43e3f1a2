#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Download.h"

namespace platform {

struct HttpRequest {
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    int connectTimeoutSeconds = 60;
    int readTimeoutSeconds = 60;
};

struct HttpResponse {
    std::string tag;         // the request's
    bool succeeded = false;  // the whole body arrived, with a 2xx status
    std::string body;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    // POSTs on a worker thread. The completion runs exactly once, on the main thread, between two frames.
    virtual void Send(HttpRequest request, Completion completion) = 0;
    // Forgets every request under way: their completions never run.
    virtual void CancelAll() = 0;
    // Fetches a file as platform::Download does, blocking. A host without a network refuses.
    virtual std::optional<std::string> Download(const std::string& url) { return platform::Download(url); }
};

}  // namespace platform
