/*
 * Posts HTTP requests one after another on a worker thread, and runs their completions on the
 * thread that calls Deliver. Waiting and finished jobs share one queue, whose first `finished`
 * entries are done; the mutex guards the queue, that count and the stop flag. The worker lets go
 * of the mutex while it transfers, so sending and delivering do not wait for the network. A
 * cancellation raises the generation, by which the worker knows to break off its transfer and drop
 * the result.
 */
#include "platform/curl/CurlHttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/curl/Transfer.h"

namespace platform {
namespace {

constexpr int kPollMs = 1000;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList MakeHeaders(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        // A failed append returns null and leaves the list as it was, so only that line is lost.
        if (curl_slist* longer = curl_slist_append(list, line.c_str())) list = longer;
    }
    return {list, curl_slist_free_all};
}

}  // namespace

class CurlHttpClient::Worker {
public:
    struct Job {
        HttpRequest request;
        Completion completion;
        HttpResponse response;
    };

    explicit Worker(std::string certificates) : certificates(std::move(certificates)), thread([this] { Run(); }) {}

    // The cancellation ends whichever wait the worker is in, so the join does not last as long as
    // a transfer might.
    ~Worker() {
        Cancel(true);
        thread.join();
    }

    void Add(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        changed.notify_all();
    }

    void Cancel(bool forGood) {
        const std::lock_guard lock(mutex);
        // Finished jobs go too, so completions that have not been taken yet do not run.
        jobs.clear();
        finished = 0;
        stopping = forGood;
        // Raised before the wakeup, so that the woken transfer loop already sees the new value.
        ++generation;
        curl_multi_wakeup(connections.get());
        changed.notify_all();
    }

    // Hands the job out of the queue, so its completion runs without the mutex and may itself send
    // or cancel.
    std::optional<Job> TakeFinished() {
        const std::lock_guard lock(mutex);
        if (finished == 0) return std::nullopt;
        std::optional<Job> job = std::move(jobs.front());
        jobs.pop_front();
        --finished;
        return job;
    }

    void WaitForAll() {
        std::unique_lock lock(mutex);
        // A cancellation also ends this wait, since it leaves 0 finished of 0 jobs.
        changed.wait(lock, [this] { return finished == jobs.size(); });
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return stopping || finished < jobs.size(); });
            if (stopping) return;
            // Only the request is moved out; the job keeps its place in the queue to receive the
            // response.
            const HttpRequest request = std::move(jobs[finished].request);
            const unsigned startedIn = generation;

            lock.unlock();
            HttpResponse response = Post(request, startedIn);
            lock.lock();

            // Deliveries during the transfer shift the job and the count alike: if it ran at index
            // 2 and one job was taken, both are now 1. After a cancellation the index would point
            // at another job or none.
            if (generation == startedIn) jobs[finished++].response = std::move(response);
            changed.notify_all();
        }
    }

    HttpResponse Post(const HttpRequest& request, unsigned startedIn) {
        const HeaderList headers = MakeHeaders(request.headers);
        // The whole transfer may take the sum of both limits: 5 and 10 give 15 seconds.
        Transfer transfer(request.url, long{request.connectTimeoutSeconds} + request.readTimeoutSeconds);
        CURL* const curl = transfer.Handle();
        // libcurl does not copy the body or the headers, so both must outlive the transfer.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long{request.connectTimeoutSeconds});
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        // Together with the limit of one byte per second, this ends a transfer that has stalled
        // for the read timeout.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long{request.readTimeoutSeconds});
        if (!certificates.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, certificates.c_str());

        const bool succeeded = transfer.Succeeded(Perform(curl, startedIn));
        return {request.tag, succeeded, std::move(transfer.body)};
    }

    // Through the multi interface, because a cancellation can wake its wait.
    CURLcode Perform(CURL* curl, unsigned startedIn) {
        CURLM* const multi = connections.get();
        if (curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
        int running = 0;
        // A wakeup that comes just before the poll makes it return at once, so a cancellation is
        // not missed.
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && generation == startedIn) {
            curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
        }
        int unread = 0;
        const CURLMsg* message = curl_multi_info_read(multi, &unread);
        // There is no message when the loop ended before the transfer did.
        const CURLcode outcome = message != nullptr ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        // The handle must leave the multi handle before Transfer frees it; the connection stays
        // behind for the next request.
        curl_multi_remove_handle(multi, curl);
        return outcome;
    }

    const std::string certificates;
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> connections{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs;  // the finished ones first
    size_t finished = 0;
    // Atomic because the transfer loop reads it without the mutex.
    std::atomic<unsigned> generation = 0;  // counts cancellations
    bool stopping = false;
    // Declared last, so that the thread starts after everything it uses has been constructed.
    std::thread thread;
};

CurlHttpClient::CurlHttpClient(std::string trustedCertificates) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    worker = std::make_unique<Worker>(std::move(trustedCertificates));
}

CurlHttpClient::~CurlHttpClient() {
    // The worker must have ended before libcurl's global state goes.
    worker.reset();
    curl_global_cleanup();
}

void CurlHttpClient::Send(HttpRequest request, Completion completion) {
    worker->Add({std::move(request), std::move(completion)});
}

void CurlHttpClient::CancelAll() { worker->Cancel(false); }

void CurlHttpClient::Deliver() {
    while (const auto job = worker->TakeFinished()) job->completion(job->response);
}

void CurlHttpClient::WaitForTransfers() { worker->WaitForAll(); }

}  // namespace platform
