/*
 * Fetches one address into memory while the caller waits, for at most a minute, and gives nothing
 * unless the whole body arrives with a 2xx status.
 */
#include "platform/Download.h"

#include "platform/curl/Transfer.h"

namespace platform {
namespace {
constexpr long kTimeLimitSeconds = 60;
constexpr long kMaxRedirects = 10;
}  // namespace

std::optional<std::string> Download(const std::string& url) {
    Transfer transfer(url, kTimeLimitSeconds);
    curl_easy_setopt(transfer.Handle(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer.Handle(), CURLOPT_MAXREDIRS, kMaxRedirects);
    if (!transfer.Succeeded(curl_easy_perform(transfer.Handle()))) return std::nullopt;
    return std::move(transfer.body);
}

}  // namespace platform
