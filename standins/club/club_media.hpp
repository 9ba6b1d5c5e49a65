#pragma once

#include "engine/storage/json.hpp"

namespace standins {

class Server;

/// Serves the club's media from the baked "web/club" folder: the catalogue's archive, the banners, the screenshots'
/// archives with their address generator, a store page for each game, and the jam page.
void AddClubMediaRoutes(Server& server);

/// The members of the club's configuration that lead to them.
engine::Json ClubMediaMembers(const Server& server);

} // namespace standins
