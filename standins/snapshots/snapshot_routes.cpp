/*
 * Stores uploaded archives as files in one folder per bundle, and lists, returns and deletes them.
 * `LogIn` draws a session id, and the other actions are refused without one. `Serve` checks the
 * session, then the bundle name, then the file name, each before it is used. The sessions live in
 * memory inside the route's handler and need no lock, because the server runs one handler at a
 * time.
 */
#include "standins/snapshots/snapshot_routes.hpp"

#include "engine/storage/crypto.hpp"
#include "engine/storage/file_name.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"
#include "standins/server/server.hpp"
#include "standins/state_folder.hpp"

#include <filesystem>
#include <set>

namespace standins {
namespace {

namespace fs = std::filesystem;
namespace crypto = engine::crypto;
using engine::Files;
using engine::Json;
using quillora::debug::ResponseCodes;

constexpr std::string_view PREFIX = "/saved_data_manager/";
constexpr std::string_view EXTENSION = ".zip";
constexpr std::size_t SESSION_BYTES = 16;

// Both outcomes travel with HTTP status 200; only the JSON tells them apart.
Reply Outcome(bool succeeded) {
    return Reply::Status(succeeded ? ResponseCodes::STATUS_SUCCESS : ResponseCodes::STATUS_FAILED);
}

class SnapshotService {
public:
    SnapshotService(const Server& server, SnapshotLogin login) : _server(server), _login(std::move(login)) {}

    Reply Serve(const Request& request) {
        // The route matches only paths that begin with `PREFIX`, so the path is long enough to
        // cut.
        const std::string action = request.path.substr(PREFIX.size());
        if (action == "login") {
            return LogIn(request);
        }
        // A request without the parameter yields an empty text, which is not in the set, as the
        // ids are 32 hex digits.
        if (!_sessions.contains(request.Param("SID"))) {
            return Reply::Status(ResponseCodes::STATUS_UNAUTHENTICATED);
        }
        // The name becomes part of a path below, so it has to be a plain one first.
        if (!engine::IsPlainFileName(request.Param("bundle_id"))) {
            return Outcome(false);
        }
        const fs::path folder = StatePath("snapshots/" + request.Param("bundle_id"));
        if (action == "get") {
            return List(request, folder);
        }
        if (action == "upload") {
            return Outcome(request.files.size() == 1 && Store(request.files.front(), folder));
        }
        if (!engine::IsPlainFileName(request.Param("file"))) {
            return Outcome(false);
        }
        // "run1" becomes "run1.zip".
        const fs::path archive = folder / request.Param("file").append(EXTENSION);
        // An unknown action ends here as a failure; the archive is removed only if the action is
        // "delete".
        return action == "download" ? Download(archive) : Outcome(action == "delete" && Files::Remove(archive));
    }

private:
    Reply LogIn(const Request& request) {
        const std::string username = engine::UnescapeUrlData(request.Header("login-username"));
        const std::string password = engine::UnescapeUrlData(request.Header("login-password"));
        // The login holds a digest, so the given password is hashed before comparing.
        // `password_digest` must have the same hex form as `Sha512Hex` gives.
        if (username != _login.username || crypto::Sha512Hex(password) != _login.password_digest) {
            return Outcome(false);
        }
        const std::string& session = *_sessions.insert(crypto::ToHex(crypto::RandomBytes(SESSION_BYTES))).first;
        // The client gets the id with "SID=" in front, while the set holds the bare id that
        // `Param` returns.
        return Reply::Json(Json::Object({{"status", ResponseCodes::STATUS_SUCCESS}, {"SID", "SID=" + session}}));
    }

    Reply List(const Request& request, const fs::path& folder) const {
        Json files = Json::Array();
        std::error_code missing;
        // If the folder cannot be opened, as before a first upload, the error code takes the
        // failure and the loop has no entries: the list is empty, but the status is still success.
        for (const fs::path path : fs::directory_iterator(folder, missing)) {
            if (path.extension() != EXTENSION) {
                continue;
            }
            const std::string name = path.stem();
            // The client adds nothing to a download's address, so the session travels in it.
            const std::string query = engine::EncodeQuery(
                {{"SID", request.Param("SID")}, {"bundle_id", request.Param("bundle_id")}, {"file", name}});
            files.Push(Json::Object({{"creation_date", Files::ModifiedAt(path).value_or(engine::DateTime()).ToString()},
                                     {"name", name},
                                     {"url", _server.Url(PREFIX) + "download?" + query}}));
        }
        return Reply::Json(Json::Object({{"status", ResponseCodes::STATUS_SUCCESS}, {"files", files}}));
    }

    // The archive is named after the form field, not after the sent file name: field "run1" is
    // stored as "run1.zip". An archive of that name is replaced.
    static bool Store(const engine::HttpFilePart& file, const fs::path& folder) {
        return engine::IsPlainFileName(file.field) && Files::CreateFolder(folder) &&
               Files::Replace(folder / (file.field + std::string(EXTENSION)), file.bytes, nullptr,
                              engine::FileAccess::OwnerOnly);
    }

    static Reply Download(const fs::path& archive) {
        const std::optional<std::string> bytes = Files::Read(archive);
        return bytes ? Reply{.contentType = "application/zip", .body = *bytes} : Outcome(false);
    }

    // Must outlive the service, which holds because the server itself stores the route.
    const Server& _server;
    SnapshotLogin _login;
    std::set<std::string> _sessions;
};

} // namespace

void AddSnapshotRoutes(Server& server, const SnapshotLogin& login) {
    // The lambda owns the service and is `mutable` because logging in changes its sessions. Adding
    // the routes again starts with no sessions.
    server.Route(std::string(PREFIX), [service = SnapshotService(server, login)](const Request& request) mutable {
        return service.Serve(request);
    });
}

} // namespace standins
