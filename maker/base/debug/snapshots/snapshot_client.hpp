#pragma once

#include "engine/storage/record.hpp"
#include "engine/time/routine.hpp"
#include "maker/base/debug/snapshots/game_snapshot.hpp"

namespace quillora::debug {

struct ResponseCodes {
    static constexpr std::string_view STATUS_SUCCESS = "success";
    static constexpr std::string_view STATUS_FAILED = "failed";
    static constexpr std::string_view STATUS_UNAUTHENTICATED = "unauthenticated";
};

// The server's replies. A reply that does not fit its record counts as none.
struct BaseResponse {
    std::string status;

    ENGINE_RECORD(status)
};

struct LoginResponse : BaseResponse {
    /// The session id, ready to begin a query.
    std::string SID;

    ENGINE_RECORD(status, SID)
};

struct GetSnapshotsResponse : BaseResponse {
    struct File {
        std::string creation_date;
        std::string name;
        /// Where the archive is downloaded from.
        std::string url;

        ENGINE_RECORD(creation_date, name, url)
    };

    std::vector<File> files;

    ENGINE_RECORD(status, files)

    /// In the order of the reply. Throws for a date that does not read as one.
    std::vector<GameSnapshot> GetGameSnapshots() const;
};

struct UploadResponse : BaseResponse {};

/// The requests to the maker's snapshot server. Outcomes go to the events of `GameSnapshotController`, which holds the
/// session; neither the session id nor the password is ever logged.
class SnapshotClient {
public:
    /// Https, or http that stays on this machine: the only addresses that get the password or the session id.
    static bool IsTrustedAddress(std::string_view url);
    /// Http or https. A download sends nothing secret, but another scheme would read what the server points it to.
    static bool IsDownloadAddress(std::string_view url);

    /// None if no record came back. Any record replaces the session.
    static engine::Task<std::optional<LoginResponse>> Login(std::string login_username, std::string login_password);

    // Without a session these send nothing.
    static engine::Task<std::vector<GameSnapshot>> List();
    /// Cleans up its temporary snapshot once the server has answered.
    static engine::Routine Upload(std::string name);
    /// The saved files are only touched once the whole archive has been unpacked.
    static engine::Routine Download(GameSnapshot snapshot);
    static engine::Routine Delete(GameSnapshot snapshot);
};

} // namespace quillora::debug
