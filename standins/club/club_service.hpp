#pragma once

#include "engine/storage/json.hpp"

namespace standins {

class Server;

/// Serves the club's configuration at "/api/v2/get_data": the embedded document in a later version, with every text,
/// and with `changes` laid over it.
void AddClubRoutes(Server& server, const engine::Json& changes);

} // namespace standins
