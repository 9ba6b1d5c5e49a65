#pragma once

#include "engine/net/http.hpp"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

/// What the main thread and the transfer thread share of one request.
struct HttpTransfer {
    HttpRequestDef def;
    std::atomic<bool> abandoned = false;
    /// Hands `received` over from the transfer thread to the main thread.
    std::atomic<bool> finished = false;
    HttpResponse received;

    // The rest is the main thread's alone.
    HttpResponse published;
    Http::Callback onDone;
    double sentAt = 0;
    std::chrono::steady_clock::time_point stalledAt;
};

/// The thread that carries all transfers side by side. Destroying it drops those still running.
class HttpTransferThread {
public:
    HttpTransferThread();
    HttpTransferThread(const HttpTransferThread&) = delete;
    HttpTransferThread& operator=(const HttpTransferThread&) = delete;
    ~HttpTransferThread();

    void Start(std::shared_ptr<HttpTransfer> transfer);
    void Abandon(HttpTransfer& transfer);
    void WaitUntilFinishedOrStalled(const HttpTransfer& transfer);

private:
    void Run();
    std::vector<std::shared_ptr<HttpTransfer>> TakeNew();
    void Finish(HttpTransfer& transfer);

    void* _multi = nullptr;
    std::mutex _mutex;
    std::condition_variable _progress;
    std::vector<std::shared_ptr<HttpTransfer>> _new;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace engine
