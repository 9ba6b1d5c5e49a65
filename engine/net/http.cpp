/*
 * Runs the main thread's side of HTTP requests. `Start` lists a transfer in `pending` and hands it
 * to the worker thread; `Step` later moves the answer from `received` to `published` and runs the
 * callbacks. The worker writes `received` until it sets `finished`, while `published` belongs to
 * the main thread, so callers see a response change only inside `Step`.
 */
#include "engine/net/http.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/http_transfer.hpp"
#include "engine/time/time.hpp"

namespace engine {
namespace {

constexpr std::chrono::seconds STALL_LIMIT(2);

struct Client {
    bool reachable = true;
    /// In the order of sending, which is also the order of the callbacks within a frame.
    std::vector<std::shared_ptr<HttpTransfer>> pending;
    /// Started by the first request.
    std::optional<HttpTransferThread> thread;
};

Client& TheClient() {
    static Client client;
    return client;
}

HttpResponse ConnectionError(HttpFailure failure, std::string error) {
    HttpResponse response;
    response.result = HttpResult::ConnectionError;
    response.failure = failure;
    response.error = std::move(error);
    return response;
}

std::shared_ptr<HttpTransfer> Start(HttpRequestDef def) {
    Client& client = TheClient();
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->def = std::move(def);
    transfer->sentAt = Time::RealNow();
    // Fixed at sending, so a stalled request holds up `WaitForPending` once and later calls pass
    // it at once.
    transfer->stalledAt = std::chrono::steady_clock::now() + STALL_LIMIT;
    client.pending.push_back(transfer);
    // Done even without a network, so that whatever is in `pending` implies a thread; `Publish`
    // and `WaitForPending` use it unchecked.
    if (!client.thread) {
        client.thread.emplace();
    }
    if (client.reachable) {
        client.thread->Start(transfer);
    } else {
        // The failure waits for the next `Step` like any other answer, so no callback runs inside
        // the sending call.
        transfer->received = ConnectionError(HttpFailure::NoNetwork, "No network");
        transfer->finished = true;
    }
    return transfer;
}

/// True if the transfer has ended with a response.
bool Publish(HttpTransfer& transfer) {
    if (transfer.abandoned) {
        return false;
    }
    // Checked before the time-out, so an answer that is already here wins even when it is late.
    if (transfer.finished) {
        transfer.published = std::move(transfer.received);
        return true;
    }
    if (transfer.def.timeout > 0 && Time::RealNow() - transfer.sentAt >= transfer.def.timeout) {
        // The worker may still be writing `received`, so the time-out goes straight into
        // `published` and leaves the other alone.
        TheClient().thread->Abandon(transfer);
        transfer.published = ConnectionError(HttpFailure::TimedOut, "Request timeout");
        return true;
    }
    return false;
}

} // namespace

std::string FindHeader(const NamedTexts& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (EqualsIgnoringCase(key, name)) {
            return value;
        }
    }
    return {};
}

HttpRequest::HttpRequest(HttpRequestDef def) : _transfer(Start(std::move(def))) {}

HttpRequest& HttpRequest::operator=(HttpRequest other) noexcept {
    // After the swap `other` holds the old transfer, and its destructor abandons it.
    _transfer.swap(other._transfer);
    return *this;
}

// It may be a static's member and outlive the client, so it leaves the thread to notice by itself.
HttpRequest::~HttpRequest() {
    // A moved-from handle has no transfer.
    if (_transfer) {
        _transfer->abandoned = true;
    }
}

const HttpResponse& HttpRequest::Response() const {
    return _transfer->published;
}

void Http::Send(HttpRequestDef def, Callback onDone) {
    // Setting the callback after the start is early enough: it is run by `Step`, on this same
    // thread.
    Start(std::move(def))->onDone = std::move(onDone);
}

bool Http::IsReachable() {
    return TheClient().reachable;
}

void Http::SetReachable(bool reachable) {
    TheClient().reachable = reachable;
}

void Http::Step() {
    // Callbacks wait until the erasing is over, because one that sends a request adds to
    // `pending`.
    std::vector<std::shared_ptr<HttpTransfer>> ended;
    std::erase_if(TheClient().pending, [&](const std::shared_ptr<HttpTransfer>& transfer) {
        if (Publish(*transfer)) {
            ended.push_back(transfer);
            return true;
        }
        return transfer->abandoned.load();
    });
    for (const std::shared_ptr<HttpTransfer>& transfer : ended) {
        Guarded([&] { CallOnce(transfer->onDone, transfer->published); });
    }
}

void Http::WaitForPending() {
    for (const std::shared_ptr<HttpTransfer>& transfer : TheClient().pending) {
        TheClient().thread->WaitUntilFinishedOrStalled(*transfer);
    }
}

void Http::Stop() {
    // The reset joins the worker, so nothing works on the transfers when the list is cleared. The
    // next request starts a new thread.
    TheClient().thread.reset();
    TheClient().pending.clear();
}

} // namespace engine
