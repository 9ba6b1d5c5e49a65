#pragma once

#include "standins/server/server.hpp"

namespace standins {

/// The paths of the servers that the base package calls.
namespace base_routes {
inline constexpr const char* PRIMARY_CONFIG = "/config/primary/";
inline constexpr const char* SECONDARY_CONFIG = "/config/secondary/";
inline constexpr const char* ERROR_REPORT = "/v3/insert/temp_event";
inline constexpr const char* AD_TRACKER = "/ad_tracker";
inline constexpr const char* PRIVACY_POLICY = "/pages/privacy";
} // namespace base_routes

/// Both configuration addresses serve the built-in configuration with links to this server, and with `changes` laid
/// over it. Calling it again replaces the routes.
void AddBaseRoutes(Server& server, const engine::Json& changes = {});

/// Serves a page of the content folder's "web" folder.
void AddPageRoute(Server& server, std::string path, std::string_view page);

/// Objects are merged member by member; anything else replaces what was there.
void LayOver(engine::Json& document, const engine::Json& changes);

} // namespace standins
