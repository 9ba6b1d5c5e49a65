#pragma once

#include "engine/net/url.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct HttpFilePart {
    std::string field;
    std::string fileName;
    std::string contentType;
    std::string bytes;
};

/// A GET, unless one of `form`, `json` and `files` is given: then a POST of that kind.
struct HttpRequestDef {
    std::string url{};
    /// A request with headers of its own follows no redirect, which would hand them to another host.
    NamedTexts headers{};
    std::optional<NamedTexts> form{};
    std::optional<std::string> json{};
    std::vector<HttpFilePart> files{};
    /// Puts the body into this file in place of memory. The file appears only if the request succeeds.
    std::string downloadTo{};
    /// Seconds on the engine's real-time clock; 0 for none.
    double timeout = 0;
    bool followsRedirects = true;
};

/// The name's case is ignored; empty if the header is absent.
std::string FindHeader(const NamedTexts& headers, std::string_view name);

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

/// Why a connection failed.
enum class HttpFailure { None, NoNetwork, BadAddress, UnknownHost, TimedOut, Other };

struct HttpResponse {
    /// `ProtocolError` is a status of 400 or more; its body is kept.
    HttpResult result = HttpResult::InProgress;
    HttpFailure failure = HttpFailure::None;
    int status = 0;
    NamedTexts headers;
    std::string body;
    std::string error;

    bool Ok() const { return result == HttpResult::Success; }
    std::string Header(std::string_view name) const { return FindHeader(headers, name); }
};

struct HttpTransfer;

/// A request under way. Destroying or replacing the handle abandons it.
class [[nodiscard]] HttpRequest {
public:
    explicit HttpRequest(HttpRequestDef def);
    HttpRequest(HttpRequest&& other) noexcept = default;
    HttpRequest& operator=(HttpRequest other) noexcept;
    ~HttpRequest();

    /// Changes only between frames.
    bool IsDone() const { return Response().result != HttpResult::InProgress; }
    const HttpResponse& Response() const;

private:
    std::shared_ptr<HttpTransfer> _transfer;
};

/// The HTTP client: http and https only, with certificates checked. It is called on the main thread, while the
/// transfers run on a thread of their own, so no server can hold up a frame.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    /// Sends a request that nobody holds. The callback runs in a later frame, on the main thread.
    static void Send(HttpRequestDef def, Callback onDone = {});

    /// Whether the device has a network. Without one, every new request fails.
    static bool IsReachable();
    static void SetReachable(bool reachable);

    /// Publishes finished requests and applies the time-outs; once a frame.
    static void Step();
    /// For runs that are faster than real time: blocks until every request has its answer ready for the next `Step`.
    /// A request that has gone unanswered for two seconds counts as stalled and is not waited for again.
    static void WaitForPending();
    /// Abandons every request without waiting for any server.
    static void Stop();
};

} // namespace engine
