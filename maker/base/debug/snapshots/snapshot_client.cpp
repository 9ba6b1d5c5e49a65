#include "maker/base/debug/snapshots/snapshot_client.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "engine/net/url.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"
#include "maker/base/files/zip_utils.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/base/system/system_utils.hpp"

#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace quillora::debug {
namespace {

using engine::EscapeUrlData;
using engine::HttpResponse;
using engine::Log;
using Controller = GameSnapshotController;
using enum Controller::Message::Type;

/// A folder that goes with everything in it.
struct ScratchFolder {
    const std::string path;

    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

void Report(std::string text, Controller::Message::Type type) {
    Controller::MessageEvent.Raise({std::move(text), type});
}

void ReportNotAuthenticated() {
    Controller::NotAuthenticatedActionEvent.Raise(Controller::not_authenticated_message);
}

void ReportTransportFailure(engine::LogLevel level, std::string_view error) {
    Log::Write(level, error);
    Controller::FailedCommunicatingWithServerEvent.Raise();
}

/// For a status other than the one hoped for.
void ReportRefusal(std::string_view status, std::string failed, std::string unhandled) {
    if (status == ResponseCodes::STATUS_UNAUTHENTICATED) {
        ReportNotAuthenticated();
    } else if (status == ResponseCodes::STATUS_FAILED) {
        Report(std::move(failed), Error);
    } else if (!unhandled.empty()) {
        Report(std::move(unhandled), Error);
    }
}

bool RequireSession() {
    if (!Controller::HasSessionToken()) {
        ReportNotAuthenticated();
    }
    return Controller::HasSessionToken();
}

std::string Endpoint(std::string_view name) {
    return fmt::format("{}/saved_data_manager/{}", BaseSettings::Current().snapshot_server_url, name);
}

std::string SessionUrl(std::string_view endpoint) {
    return fmt::format("{}?{}&bundle_id={}", Endpoint(endpoint), Controller::session_token, SystemUtils::GetBundleID());
}

/// None for an empty reply. A reply that is not such a record throws, which ends the operation as an error.
template <class Response>
std::optional<Response> ReadResponse(const HttpResponse& response) {
    const std::string_view body = engine::Trim(response.body);
    if (body.empty() || body == "null") {
        return std::nullopt;
    }
    std::string error;
    std::optional<Response> record = engine::ParseRecord<Response>(body, &error);
    if (!record) {
        throw std::runtime_error(fmt::format("The snapshot server's reply cannot be read: {}", error));
    }
    return record;
}

/// Empty when there is no reply record.
template <class Response = BaseResponse>
std::string StatusOf(const HttpResponse& response) {
    return ReadResponse<Response>(response).value_or(Response()).status;
}

engine::Future<HttpResponse> Send(engine::HttpRequestDef request, bool (*allowed)(std::string_view)) {
    engine::Future<HttpResponse> reply;
    if (allowed(request.url)) {
        engine::Http::Send(std::move(request), reply.Setter());
    } else {
        HttpResponse refusal;
        refusal.result = engine::HttpResult::ConnectionError;
        refusal.error = "The snapshot client does not send this request to that address";
        reply.Set(std::move(refusal));
    }
    return reply;
}

/// For the requests that carry the password or the session id.
engine::Future<HttpResponse> Send(engine::HttpRequestDef request) {
    return Send(std::move(request), &SnapshotClient::IsTrustedAddress);
}

[[noreturn]] void Fail(const std::string& error) {
    throw std::runtime_error(error);
}

void Restore(const std::string& archive, const std::string& name) {
    // Unpacked beside the saved files, where the reset does not reach, and only then put in their place: resetting
    // first would throw the current data away whenever the archive turns out to be broken.
    const ScratchFolder folder{engine::paths::Data(engine::crypto::RandomUuid())};
    if (std::istringstream stream(archive); ZipUtils::Extract(stream, folder.path)) {
        Controller::RestoreFrom(folder.path);
        Report(fmt::format("Loaded '{}' snapshot", name), Success);
    } else {
        Report(fmt::format("Failed to load '{}'", name), Error);
    }
}

} // namespace

std::vector<GameSnapshot> GetSnapshotsResponse::GetGameSnapshots() const {
    std::vector<GameSnapshot> snapshots;
    for (const File& file : files) {
        const std::optional<engine::DateTime> created = engine::DateTime::Parse(file.creation_date);
        if (!created) {
            throw std::runtime_error(fmt::format("'{}' is not a date and time", file.creation_date));
        }
        // A date without a zone is already the wall clock's, as any reader would take it.
        const std::string_view date = file.creation_date;
        const std::size_t time = date.find_first_of("T ");
        const bool hasZone = time != std::string_view::npos &&
                             (date.ends_with('Z') || date.substr(time).find_first_of("+-") != std::string_view::npos);
        snapshots.push_back(
            {SnapshotStorageType::Online, hasZone ? created->ToLocal() : *created, file.name, file.url});
    }
    return snapshots;
}

bool SnapshotClient::IsTrustedAddress(std::string_view url) {
    return engine::IsHttpsOrLoopback(url);
}

bool SnapshotClient::IsDownloadAddress(std::string_view url) {
    const std::optional<engine::Url> parts = engine::Url::Parse(url);
    return parts && !parts->authority.empty() && (parts->scheme == "http" || parts->scheme == "https");
}

engine::Task<std::optional<LoginResponse>> SnapshotClient::Login(std::string login_username,
                                                                 std::string login_password) {
    auto reply = Send({.url = Endpoint("login"),
                       .headers = {{"login-username", EscapeUrlData(login_username)},
                                   {"login-password", EscapeUrlData(login_password)}}});
    const HttpResponse response = co_await reply;
    if (!response.Ok()) {
        ReportTransportFailure(engine::LogLevel::Error, response.error);
    }
    const auto login = ReadResponse<LoginResponse>(response);
    if (login) {
        Controller::session_token = login->SID;
    }
    co_return login;
}

engine::Task<std::vector<GameSnapshot>> SnapshotClient::List() {
    if (!RequireSession()) {
        co_return {};
    }
    auto reply = Send({.url = SessionUrl("get")});
    const HttpResponse response = co_await reply;
    if (!response.Ok()) {
        ReportTransportFailure(engine::LogLevel::Info, response.error);
    }
    const GetSnapshotsResponse listing = ReadResponse<GetSnapshotsResponse>(response).value_or(GetSnapshotsResponse());
    if (listing.status == ResponseCodes::STATUS_SUCCESS) {
        co_return listing.GetGameSnapshots();
    }
    ReportRefusal(listing.status, "Failed retrieving snapshots from server", {});
    co_return {};
}

engine::Routine SnapshotClient::Upload(std::string name) {
    if (!RequireSession()) {
        co_return;
    }
    Report(fmt::format("Creating '{}' snapshot...", name), Info);
    const std::string id = engine::crypto::RandomUuid();
    // Made before the archive's folder, which therefore never ends up in it.
    Controller::CreateSnapshotLocal(id);
    const std::optional<GameSnapshot> temporary = Controller::GetLocalSnapshot(id);
    if (!temporary) {
        Report("Couldn't create local temp snapshot", Error);
        co_return;
    }
    const std::string folder = engine::paths::Files(id);
    bool created = false;
    try {
        std::string error;
        created = engine::Files::CreateFolder(folder, &error);
        if (!created) {
            Fail(error);
        }
        const std::string archive = fmt::format("{}/{}.zip", folder, name);
        if (!ZipUtils::Zip(temporary->path, archive, engine::ZipCompression::Optimal, false)) {
            Report("Failed zipping snapshot", Error);
        } else {
            std::optional<std::string> bytes = engine::Files::Read(archive, &error);
            if (!bytes) {
                Fail(error);
            }
            auto reply =
                Send({.url = SessionUrl("upload"),
                      .files = {{name, name + ".zip", std::string(Controller::CONTENT_TYPE_ZIP), std::move(*bytes)}}});
            const HttpResponse response = co_await reply;
            if (!response.Ok()) {
                ReportTransportFailure(engine::LogLevel::Error,
                                       "Failed communicating with server, error: " + response.error);
            } else if (StatusOf<UploadResponse>(response) == ResponseCodes::STATUS_SUCCESS) {
                Report("Successfully uploaded game snapshot to server.", Success);
            } else {
                Report("Failed uploading to server", Error);
            }
        }
    } catch (const std::exception& exception) {
        Log::Error("Failed creating online snapshot '{}'. Message: {}", name, exception.what());
        Report("Failed creating snapshot. Check console for details.", Error);
    }
    if (created) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Controller::RemoveSnapshot(*temporary);
}

engine::Routine SnapshotClient::Download(GameSnapshot snapshot) {
    if (!RequireSession()) {
        co_return;
    }
    Report(fmt::format("Loading '{}' snapshot...", snapshot.name), Info);
    auto reply = Send({.url = snapshot.path}, &SnapshotClient::IsDownloadAddress);
    const HttpResponse response = co_await reply;
    const std::string type = response.Header("Content-Type");
    if (!response.Ok()) {
        Controller::FailedCommunicatingWithServerEvent.Raise();
    } else if (type == Controller::CONTENT_TYPE_JSON) {
        ReportRefusal(StatusOf(response), "Server failed to return a snapshot.", "Unhandled response from server.");
    } else if (type != Controller::CONTENT_TYPE_ZIP) {
        Report("Unknown content-type for received file.", Error);
    } else if (response.body.empty()) {
        Report("Server returned an empty file", Warning);
    } else {
        Restore(response.body, snapshot.name);
    }
}

engine::Routine SnapshotClient::Delete(GameSnapshot snapshot) {
    if (!RequireSession()) {
        co_return;
    }
    Report(fmt::format("Removing {} snapshot...", snapshot.name), Info);
    auto reply = Send({.url = SessionUrl("delete") + "&file=" + EscapeUrlData(snapshot.name)});
    const HttpResponse response = co_await reply;
    if (!response.Ok()) {
        ReportTransportFailure(engine::LogLevel::Error, response.error);
    } else if (const std::string status = StatusOf(response); status == ResponseCodes::STATUS_SUCCESS) {
        Controller::OnSnapshotDeletedEvent.Raise(snapshot);
    } else {
        ReportRefusal(status, "Failed deleting snapshot", "Unhandled response from server");
    }
}

} // namespace quillora::debug
