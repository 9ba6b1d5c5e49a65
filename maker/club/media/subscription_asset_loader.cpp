/*
 * Fetches media over HTTP, unpacks archives and decodes pictures. Links go either to a file
 * through `PreloadAsset` or into memory through `FetchOrWarn`, whose bytes can then be unpacked.
 * Reading and unpacking can run in the background, while the coroutines wait and report.
 * `loadingAssets` is shared by downloads and background reads; it answers `IsLoading` and keeps
 * the same work from being started twice.
 */
#include "maker/club/media/subscription_asset_loader.hpp"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/file_name.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/files/zip_utils.hpp"
#include "maker/club/media/media_paths.hpp"
#include "maker/club/media/subscription_assets.hpp"

namespace quillora::subscription {
namespace {

using engine::Files;
using engine::Log;

// Neither text contains a zero byte, so the views get their full lengths of 8 and 3 bytes.
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JPEG_START = "\xff\xd8\xff";

/// Unpacks beside the folder and then moves in, so that half an archive never counts as a stored version.
bool ExtractInto(std::string bytes, const std::string& folder, const std::string& path) {
    // For the folder "x/games" and the path "x/games/pack_3" this is "x/games-pack_3.part". It
    // lies beside the folder, so a listing of the stored versions does not find it.
    const std::string unfinished = fmt::format("{}-{}.part", folder, SubscriptionAssets::GetFileNameFromLink(path));
    // An interrupted run may have left files here, which would otherwise mix with the new ones.
    media_paths::DeleteFolder(unfinished);
    std::istringstream stream(std::move(bytes));
    // The parent folder has to exist before the rename below can move anything into it.
    bool extracted = ZipUtils::Extract(stream, unfinished) && Files::CreateFolder(folder);
    if (extracted) {
        // The emptied folders of an earlier copy would be in the way.
        media_paths::DeleteFolder(path);
        extracted = Files::Rename(unfinished, path);
    }
    // Clears what a failed attempt left; after a successful rename there is nothing here to
    // delete.
    media_paths::DeleteFolder(unfinished);
    return extracted;
}

} // namespace

bool SubscriptionAssetLoader::IsLoading(const std::string& key) {
    return loadingAssets.contains(key);
}

// The strings are taken by value because the coroutine goes on after the caller's own strings may
// be gone.
engine::Task<engine::HttpResponse> SubscriptionAssetLoader::Fetch(std::string url, std::string downloadTo) {
    const engine::HttpRequest request({.url = std::move(url), .downloadTo = std::move(downloadTo)});
    while (!request.IsDone()) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    co_return request.Response();
}

engine::Task<std::optional<std::string>> SubscriptionAssetLoader::FetchOrWarn(std::string url, std::string warning) {
    // The link is copied rather than moved, as the warning below still needs it.
    auto fetch = Fetch(url);
    engine::HttpResponse response = co_await fetch;
    if (response.Ok()) {
        co_return std::move(response.body);
    }
    Log::Warning("{} '{}'...", warning, url);
    if (!response.error.empty()) {
        Log::Error("{}", response.error);
    }
    co_return std::nullopt;
}

// A stored video does not pass `IsValidImage` and would be fetched again, so callers should first
// compare versions, as `TryLoadQuillclubTabAssets` does.
void SubscriptionAssetLoader::PreloadAsset(const std::string& link, const std::string& folder) {
    const std::string path = GetFilePath(link, folder);
    if (!path.empty() && !IsLoading(link) && !IsValidImage(path)) {
        engine::StartAsync(DownloadAssetAsync(link, path));
    }
}

std::string SubscriptionAssetLoader::GetFilePath(const std::string& link, const std::string& folder) {
    const std::string name = SubscriptionAssets::GetFileNameFromLink(link);
    return engine::IsPlainFileName(name) ? folder + "/" + name : "";
}

bool SubscriptionAssetLoader::IsValidImage(const std::string& path) {
    // Filled with zeros, so a missing or very short file leaves bytes that match neither
    // signature.
    std::string start(PNG_SIGNATURE.size(), '\0');
    std::ifstream(path, std::ios::binary).read(start.data(), std::ssize(start));
    return start == PNG_SIGNATURE || start.starts_with(JPEG_START);
}

engine::Routine SubscriptionAssetLoader::DownloadAssetAsync(std::string link, std::string path) {
    loadingAssets.insert(link);
    auto fetch = Fetch(link, path);
    const engine::HttpResponse response = co_await fetch;
    if (!response.Ok()) {
        Log::Error("{}", response.error);
    }
    // Also reached after a failed transfer, so the link stops counting as loading and can be tried
    // again.
    loadingAssets.erase(link);
}

// Reads and decodes on the calling thread; `LoadTextureAsync` does the same work in the
// background.
SharedTexture SubscriptionAssetLoader::LoadTexture(const std::string& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    return bytes ? GetFormattedTextureFromBytes(*bytes) : nullptr;
}

SharedTexture SubscriptionAssetLoader::GetFormattedTextureFromBytes(std::string_view bytes) {
    SharedTexture texture = engine::Texture::Decode(bytes);
    if (!texture) {
        Log::Info("[SUBSCRIPTION ASSETS] Could not read texture: it is no whole PNG or JPEG picture");
    }
    return texture;
}

// A second call for a path still being read gives null at once instead of waiting, so null does
// not prove that the file is missing.
engine::Task<SharedTexture> SubscriptionAssetLoader::LoadTextureAsync(std::string path) {
    const std::string key = "file://" + path;
    if (!loadingAssets.insert(key).second) {
        co_return nullptr;
    }
    // The job gets its own copy of the path and leaves `loadingAssets` alone, so the set is
    // changed only by the coroutine itself.
    auto decoded = engine::InBackground([path] { return engine::Texture::Decode(Files::Read(path).value_or("")); });
    while (!decoded.IsSet()) {
        co_await engine::WaitRealSeconds(POLL_INTERVAL);
    }
    loadingAssets.erase(key);
    co_return co_await decoded;
}

// "games_7.zip" is unpacked to "games_7" in the folder. The stem is tested as well as the name,
// because cutting the extension can change its meaning: "...zip" has the stem "..", the parent
// folder.
std::string SubscriptionAssetLoader::GetPathForMediaExtraction(const std::string& name, const std::string& folder) {
    const std::string stem = media_paths::WithoutExtension(name);
    return engine::IsPlainFileName(name) && engine::IsPlainFileName(stem) ? folder + "/" + stem : "";
}

engine::Task<std::optional<std::string>>
SubscriptionAssetLoader::ExtractMediaFromMemoryStream(std::string name, std::string folder, std::string bytes) {
    const std::string path = GetPathForMediaExtraction(name, folder);
    // The bytes are moved on into the unpacking, so a large archive is not copied; the lambda is
    // `mutable` for that. An empty path fails before the disk is touched, and is still logged by
    // `ExtractMedia`.
    auto extraction = engine::InBackground([bytes = std::move(bytes), folder, path]() mutable {
        return !path.empty() && ExtractInto(std::move(bytes), folder, path);
    });
    auto finished = ExtractMedia(name, path, std::move(extraction));
    const bool extracted = co_await finished;
    co_return extracted ? std::optional(path) : std::nullopt;
}

engine::Task<bool> SubscriptionAssetLoader::ExtractMedia(std::string name, std::string path,
                                                         engine::Future<bool> extraction) {
    const bool extracted = co_await extraction;
    Log::Info("[SUBSCRIPTION ASSETS] {} downloaded media file '{}' to '{}'",
              extracted ? "Successfully extracted" : "Failed extracting", name, path);
    co_return extracted;
}

} // namespace quillora::subscription
