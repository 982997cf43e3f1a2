#pragma once

#include <memory>

#include "platform/HttpClient.h"

namespace platform {

// Transfers one request at a time over a kept connection. Only http and https, certificates verified, no redirects.
class CurlHttpClient : public HttpClient {
public:
    // `trustedCertificates` names a PEM file that takes the place of the system's.
    explicit CurlHttpClient(std::string trustedCertificates = {});
    ~CurlHttpClient() override;

    void Send(HttpRequest request, Completion completion) override;
    void CancelAll() override;

    // Runs the completions of the finished transfers. The host calls it between frames.
    void Deliver();
    // Blocks until every request sent so far has finished.
    void WaitForTransfers();

private:
    class Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace platform
