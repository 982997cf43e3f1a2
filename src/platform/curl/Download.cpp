#include "platform/Download.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

constexpr long kTimeLimitSeconds = 60;
constexpr long kMaxRedirects = 10;
constexpr size_t kMaxBytes = 32 << 20;
constexpr char kProtocols[] = "http,https";

size_t write_data(char* block, size_t size, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    if (body.size() + size * count > kMaxBytes) return 0;
    body.append(block, size * count);
    return size * count;
}

}  // namespace

std::optional<std::string> Download(const std::string& url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return std::nullopt;

    std::string body;
    CURL* const curl = transfer.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeLimitSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    if (curl_easy_perform(curl) != CURLE_OK) return std::nullopt;

    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    if (status / 100 != 2) return std::nullopt;
    return body;
}

}  // namespace platform
