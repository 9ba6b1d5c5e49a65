/*
 * Builds the configuration anew from the content files on each request, then lays the media
 * members and the caller's changes over it.
 */
#include "standins/club/club_service.hpp"

#include "engine/storage/record.hpp"
#include "standins/club/club_media.hpp"
#include "standins/server/base_routes.hpp"
#include "standins/server/server.hpp"

namespace standins {
namespace {

using engine::Json;

Json ServedDocument() {
    Json document = engine::LoadContentJson("config/subscription_games_data.json");
    document.Set("version", "1.1");
    document.Set("translations", engine::LoadContentJson(
                                     "config/SubscriptionLocalizationSettings/defaults.json")["default_translations"]);
    return document;
}

} // namespace

void AddClubRoutes(Server& server, const Json& changes) {
    AddClubMediaRoutes(server);
    server.Route("/api/v2/get_data", [&server, changes](const Request&) {
        Json document = ServedDocument();
        // The order decides who wins: `changes` come last, so they can replace a media link as
        // well.
        LayOver(document, ClubMediaMembers(server));
        LayOver(document, changes);
        return Reply::Json(document);
    });
}

} // namespace standins
