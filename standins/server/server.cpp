/*
 * Listens on a thread of its own and answers from a pool. A request is converted, remembered, held
 * or spoiled by the fault for its path, and otherwise passed to the handler with the longest
 * matching prefix. One mutex guards the routes, the faults and the remembered requests; it stays
 * locked while a handler runs, which is what makes handlers take turns. `Start` has to come before
 * `Url` gives a usable address.
 */
#include "standins/server/server.hpp"

#include <condition_variable>
#include <deque>
#include <fmt/format.h>
#include <httplib.h>
#include <map>

namespace standins {
namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t REMEMBERED_REQUESTS = 500;
/// Each stalled request holds one.
constexpr std::size_t THREADS = 12;
// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr std::size_t MAX_BODY_BYTES = 64 << 20;

// With "/ad" and "/ad_tracker" in the table, "/ad_tracker" meets its own entry first. The match is
// by characters, not by path segments, so "/ad" also takes "/adverts". The result points into the
// table and holds only while the lock does.
template <class T>
const T* FindByLongestPrefix(const std::map<std::string, T>& table, std::string_view path) {
    // A prefix sorts before the longer prefixes of the same path.
    for (auto entry = table.rbegin(); entry != table.rend(); ++entry) {
        if (path.starts_with(entry->first)) {
            return &entry->second;
        }
    }
    return nullptr;
}

Request Convert(const httplib::Request& wire) {
    Request request{.method = wire.method,
                    .path = wire.path,
                    .target = wire.target,
                    .params = {wire.params.begin(), wire.params.end()},
                    .headers = {wire.headers.begin(), wire.headers.end()},
                    .body = wire.body,
                    .files = {}};
    for (const auto& [field, file] : wire.files) {
        request.files.push_back({field, file.filename, file.content_type, file.content});
    }
    return request;
}

Reply Plain(int status, std::string text) {
    return {.status = status, .contentType = "text/plain", .body = std::move(text)};
}

/// The library's default would let a second copy of the game share the port.
void ReuseAddressOnly(socket_t socket) {
    // This option still lets a restarted server bind the port while old connections linger.
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

} // namespace

struct Server::State {
    httplib::Server http;
    std::thread listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable faultsChanged;
    bool stopping = false;
    std::map<std::string, Handler> routes;
    std::map<std::string, Fault> faults;
    std::deque<Request> received;

    // An entry of `Fault::None` counts as a match. With `Fail` on "/" and `None` on "/ad_tracker",
    // only the latter keeps working.
    Fault FaultAt(std::string_view path) const {
        const Fault* fault = FindByLongestPrefix(faults, path);
        return fault ? *fault : Fault::None;
    }

    Reply Serve(const Request& request) {
        // Held until the handler returns. A handler that called `Route`, `SetFault` or `Received`
        // would wait for itself; `Url` and `Port` take no lock.
        std::unique_lock lock(mutex);
        // Recorded before the fault applies, so stalled and failed requests show up in `Received`
        // too.
        received.push_back(request);
        if (received.size() > REMEMBERED_REQUESTS) {
            received.pop_front();
        }
        // Waiting releases the mutex, so other requests and `SetFault` carry on meanwhile. The
        // fault is looked up again afterwards, as it may have changed to another one.
        faultsChanged.wait(lock, [&] { return stopping || FaultAt(request.path) != Fault::Stall; });
        switch (FaultAt(request.path)) {
        case Fault::None: break;
        case Fault::Fail:
        // `Stall` gets this far only when the server is stopping.
        case Fault::Stall: return Plain(500, "Internal server error");
        // Status and content type keep their defaults, so only parsing the body shows the damage.
        case Fault::Rubbish: return {.body = R"({"status": "succ)"};
        }
        const Handler* handler = FindByLongestPrefix(routes, request.path);
        return handler ? (*handler)(request) : Plain(404, "Not found");
    }
};

std::string Request::Param(std::string_view name) const {
    // The name must match exactly, and the first of several equal names wins.
    const auto param = std::ranges::find(params, name, &engine::NamedTexts::value_type::first);
    return param == params.end() ? std::string() : param->second;
}

std::string Request::Header(std::string_view name) const {
    return engine::FindHeader(headers, name);
}

Server::Server() : _state(std::make_unique<State>()) {
    const auto serve = [state = _state.get()](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = state->Serve(Convert(request));
        response.status = reply.status;
        for (const auto& [name, value] : reply.headers) {
            response.set_header(name, value);
        }
        response.set_content(reply.body, reply.contentType);
    };
    httplib::Server& http = _state->http;
    // The library sees one catch-all pattern; the real routing is in `Serve`, under the mutex, so
    // routes can be added while the server runs.
    http.Get(".*", serve).Post(".*", serve);
    // The library takes ownership of the pool.
    http.new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    http.set_socket_options(ReuseAddressOnly);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(MAX_BODY_BYTES);
    // An idle kept-alive connection would hold up `Stop` for seconds.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
}

Server::~Server() {
    Stop();
}

bool Server::Start(int preferredPort) {
    httplib::Server& http = _state->http;
    const bool gotPreferred = preferredPort > 0 && http.bind_to_port(LOOPBACK, preferredPort);
    // Gives a negative number on failure, which the check below relies on.
    _state->port = gotPreferred ? preferredPort : http.bind_to_any_port(LOOPBACK);
    if (_state->port < 0) {
        return false;
    }
    // The port is already bound and stored here, so the thread only has to accept.
    _state->listener = std::thread([&http] { http.listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!http.is_running()) {
        std::this_thread::yield();
    }
    return true;
}

void Server::Stop() {
    // Makes a second call do nothing, so the destructor can follow an explicit `Stop`.
    if (!_state->listener.joinable()) {
        return;
    }
    {
        // Setting the flag under the mutex keeps a request from missing it between checking its
        // condition and falling asleep.
        const std::scoped_lock lock(_state->mutex);
        _state->stopping = true;
    }
    // Stalled requests must wake first: they occupy pool threads, and the join below would wait
    // for them.
    _state->faultsChanged.notify_all();
    _state->http.stop();
    _state->listener.join();
}

int Server::Port() const {
    return _state->port;
}

std::string Server::Url(std::string_view path) const {
    return fmt::format("http://{}:{}{}", LOOPBACK, _state->port, path);
}

void Server::Route(std::string prefix, Handler handler) {
    const std::scoped_lock lock(_state->mutex);
    _state->routes[std::move(prefix)] = std::move(handler);
}

void Server::SetFault(std::string prefix, Fault fault) {
    const std::scoped_lock lock(_state->mutex);
    _state->faults[std::move(prefix)] = fault;
    _state->faultsChanged.notify_all();
}

std::vector<Request> Server::Received(std::string_view prefix) const {
    const std::scoped_lock lock(_state->mutex);
    std::vector<Request> requests;
    // Copies the requests, so the caller can read them without the lock.
    std::ranges::copy_if(_state->received, std::back_inserter(requests),
                         [prefix](const Request& request) { return request.path.starts_with(prefix); });
    return requests;
}

} // namespace standins
