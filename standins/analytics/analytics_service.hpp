#pragma once

#include "engine/storage/json.hpp"

#include <deque>
#include <mutex>

namespace standins {

class Server;
struct Reply;
struct Request;

/// Stands in for the maker's analytics service: it lets every event through, and keeps the batches that it receives.
class AnalyticsService {
public:
    static constexpr const char* CONFIG_PATH = "/api/v1/config";
    static constexpr const char* TRACKING_PATH = "/api/v1/events";
    /// In the stand-ins' folder, one batch a line.
    static constexpr const char* BATCH_FILE = "analytics_batches.jsonl";

    /// `changes` are laid over the configuration. Calling it again replaces the routes.
    void AddRoutes(Server& server, const engine::Json& changes = {});

    /// The latest events of this run, or those of one name, in the order of arrival. All values are texts:
    /// `Events("page_view").back()["ep"]["l"].AsString()`.
    std::vector<engine::Json> Events(std::string_view name = {}) const;

private:
    Reply Receive(const Request& request);

    mutable std::mutex _mutex;
    std::deque<engine::Json> _events;
};

} // namespace standins
