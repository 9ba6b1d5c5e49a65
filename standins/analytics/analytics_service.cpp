/*
 * Serves the analytics configuration and takes in batches of events over HTTP. A valid batch is
 * appended to a journal file, then its events join a bounded queue from which Events makes copies.
 * The mutex guards that queue wherever it is read or changed.
 */
#include "standins/analytics/analytics_service.hpp"

#include "engine/storage/record.hpp"
#include "standins/server/base_routes.hpp"
#include "standins/state_folder.hpp"

#include <chrono>

namespace standins {
namespace {

using engine::Json;

constexpr std::size_t KEPT_EVENTS = 2000;

Json ServedConfig(const Server& server, const Json& changes) {
    using namespace std::chrono;
    Json config = engine::LoadContentJson("web/analytics_config.json");
    config.Set("trackingEndpoint", server.Url(AnalyticsService::TRACKING_PATH));
    config.Set("timestamp", duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    // Comes last, so that a change can replace even the endpoint and the timestamp set above.
    LayOver(config, changes);
    return config;
}

} // namespace

void AnalyticsService::AddRoutes(Server& server, const Json& changes) {
    // The configuration is built anew for each request, which keeps its timestamp current.
    server.Route(CONFIG_PATH,
                 [&server, changes](const Request&) { return Reply::Json(ServedConfig(server, changes)); });
    server.Route(TRACKING_PATH, [this](const Request& request) { return Receive(request); });
}

std::vector<Json> AnalyticsService::Events(std::string_view name) const {
    const std::scoped_lock lock(_mutex);
    std::vector<Json> events;
    for (const Json& event : _events) {
        if (name.empty() || event["ev"].AsString() == name) {
            events.push_back(event);
        }
    }
    return events;
}

Reply AnalyticsService::Receive(const Request& request) {
    // A body that does not parse becomes an empty value, fails the array check and gets the same
    // 400.
    const Json batch = Json::Parse(request.body).value_or(Json());
    if (!batch["records"].IsArray()) {
        return Reply::Json(Json::Object({{"error", "The body is not a batch of records."}}), 400);
    }
    AppendToJournal(BATCH_FILE, batch);
    const std::scoped_lock lock(_mutex);
    for (const Json& record : batch["records"].Items()) {
        _events.push_back(record["value"]);
        // Once 2000 events are held, the next one pushes out the oldest; the journal still gets
        // the whole batch.
        if (_events.size() > KEPT_EVENTS) {
            _events.pop_front();
        }
    }
    return Reply::Json(Json::Object({{"accepted", batch["records"].Size()}}));
}

} // namespace standins
