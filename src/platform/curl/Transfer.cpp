/*
 * Sets up a libcurl handle with limits on protocol, time and size, and gathers the body in a
 * string. libcurl holds the address of that string, so a Transfer must not move between its
 * construction and the end of the transfer.
 */
#include "platform/curl/Transfer.h"

namespace platform {
namespace {

constexpr size_t kMaxBytes = 32 << 20;
constexpr char kProtocols[] = "http,https";

size_t write_data(char* block, size_t size, size_t count, void* destination) {
    auto& body = *static_cast<std::string*>(destination);
    // Returning less than was offered makes libcurl fail the transfer, so a body over 32 MiB is
    // refused, not cut short.
    if (body.size() + size * count > kMaxBytes) return 0;
    body.append(block, size * count);
    return size * count;
}

// No proxy can reach a server on this machine.
bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* found = nullptr;
    curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parts.get(), CURLUPART_HOST, &found, 0) != CURLUE_OK) return false;
    // Copied because libcurl allocated the name, and curl_free has to release it.
    const std::string host = found;
    curl_free(found);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

Transfer::Transfer(const std::string& url, long timeLimitSeconds) : handle(curl_easy_init(), curl_easy_cleanup) {
    CURL* const curl = Handle();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeLimitSeconds);
    // Timeouts by signal do not suit a program with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    if (IsLoopback(url)) curl_easy_setopt(curl, CURLOPT_PROXY, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
}

bool Transfer::Succeeded(CURLcode outcome) const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    // The division drops the last two digits: 204 gives 2 and 304 gives 3. Without a response the
    // status stays 0.
    return outcome == CURLE_OK && status / 100 == 2;
}

}  // namespace platform
