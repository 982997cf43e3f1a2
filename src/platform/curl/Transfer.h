#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace platform {

// One libcurl transfer into memory, under the rules that all of ours share.
class Transfer {
public:
    Transfer(const std::string& url, long timeLimitSeconds);

    // Null when libcurl could not start; it then refuses every call.
    CURL* Handle() const { return handle.get(); }
    // Whether the whole body arrived, with a 2xx status.
    bool Succeeded(CURLcode outcome) const;

    std::string body;

private:
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle;
};

}  // namespace platform
