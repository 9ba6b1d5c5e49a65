/*
 * Registers handlers that build their replies on each request, and offers the merge and page
 * helpers that other services use too.
 */
#include "standins/server/base_routes.hpp"

#include "engine/core/paths.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/config/app_config.hpp"

namespace standins {
namespace {

using engine::Json;

Json ServedConfig(const Server& server, const Json& changes) {
    Json config = engine::LoadContentJson(quillora::AppConfig::CONFIG_FILE_NAME_ANDROID);
    // The built-in configuration must have a "settings" object, as the result is dereferenced
    // directly.
    Json& settings = *config.Find("settings");
    settings.Set("ad_tracker_link", server.Url(base_routes::AD_TRACKER));
    settings.Set("singular_api_key", "stand-in-key");
    settings.Set("singular_api_secret", "stand-in-secret");
    // Comes last, so that `changes` can replace even the links set above.
    LayOver(config, changes);
    return config;
}

Reply Acknowledge(const Request& /*request*/) {
    return Reply::Status("success");
}

} // namespace

void AddBaseRoutes(Server& server, const Json& changes) {
    for (const char* path : {base_routes::PRIMARY_CONFIG, base_routes::SECONDARY_CONFIG}) {
        server.Route(path, [&server, changes](const Request&) { return Reply::Json(ServedConfig(server, changes)); });
    }
    server.Route(base_routes::ERROR_REPORT, Acknowledge);
    server.Route(base_routes::AD_TRACKER, Acknowledge);
    AddPageRoute(server, base_routes::PRIVACY_POLICY, "PrivacyPolicy/PrivacyPolicy.html");
}

// Laying {"a": {"y": 3}} over {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}. Arrays are
// not merged but replaced whole.
void LayOver(Json& document, const Json& changes) {
    for (const auto& [key, change] : changes.Members()) {
        Json* member = document.Find(key);
        if (member && member->IsObject() && change.IsObject()) {
            LayOver(*member, change);
        } else {
            document.Set(key, change);
        }
    }
}

void AddPageRoute(Server& server, std::string path, std::string_view page) {
    // The file's path is worked out once, but the file is read on each request. If it cannot be
    // read, the reply is an empty page with status 200.
    server.Route(std::move(path), [file = engine::paths::Content(fmt::format("web/{}", page))](const Request&) {
        return Reply::Html(engine::Files::Read(file).value_or(""));
    });
}

} // namespace standins
