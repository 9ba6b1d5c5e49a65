#pragma once

#include "engine/storage/record.hpp"

namespace standins {

class Server;

/// The one account of the stand-in snapshot server. While it is empty, nobody can log in.
struct SnapshotLogin {
    std::string username;
    /// The password's SHA-512 in lower-case hexadecimal.
    std::string password_digest;

    ENGINE_RECORD(username, password_digest)
};

/// The snapshot server, under "/saved_data_manager/". It keeps each app's archives in a folder of the stand-ins' state,
/// and its sessions in memory.
void AddSnapshotRoutes(Server& server, const SnapshotLogin& login);

} // namespace standins
