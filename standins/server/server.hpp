#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/json.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace standins {

struct Request {
    std::string method;
    /// Unescaped, without the query.
    std::string path;
    /// Path and query as they were sent.
    std::string target;
    /// The pairs of the query and of a posted form.
    engine::NamedTexts params;
    engine::NamedTexts headers;
    std::string body;
    std::vector<engine::HttpFilePart> files;

    // Both are empty if there is none of that name.
    std::string Param(std::string_view name) const;
    std::string Header(std::string_view name) const;
};

struct Reply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body{};
    engine::NamedTexts headers{};

    static Reply Json(const engine::Json& value, int status = 200) { return {.status = status, .body = value.Dump()}; }
    /// `{"status": text}`.
    static Reply Status(std::string_view text, int status = 200) {
        return Json(engine::Json::Object({{"status", text}}), status);
    }
    static Reply Html(std::string page) { return {.contentType = "text/html", .body = std::move(page)}; }
};

// `Fail` answers status 500, `Stall` nothing until the fault is lifted, and `Rubbish` JSON that breaks off.
ENGINE_ENUM(Fault, None, Fail, Stall, Rubbish);

/// Stands in for all of the maker's servers, on loopback. Each service adds its routes from a file of its own. A route
/// serves the paths that begin with its prefix; the longest prefix wins.
class Server {
public:
    /// Handlers run on the server's threads, but one at a time. They must not call the engine's main-thread services.
    using Handler = std::function<Reply(const Request&)>;

    Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// Listens on the given port if it is free, else on any. False if there is no loopback to listen on.
    bool Start(int preferredPort = 0);
    void Stop();
    /// 0 before `Start`.
    int Port() const;
    /// "http://127.0.0.1:<port>", followed by the path.
    std::string Url(std::string_view path = {}) const;

    /// Replaces a route with the same prefix.
    void Route(std::string prefix, Handler handler);
    /// The prefix "/" takes the whole server down.
    void SetFault(std::string prefix, Fault fault);
    /// The latest requests to paths with this prefix, oldest first.
    std::vector<Request> Received(std::string_view prefix = {}) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace standins
