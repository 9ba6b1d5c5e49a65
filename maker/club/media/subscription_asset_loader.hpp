#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/net/http.hpp"
#include "engine/time/routine.hpp"

namespace engine {
class Texture;
}

namespace quillora::subscription {

using SharedTexture = std::shared_ptr<engine::Texture>;

/// Downloads the club's media, unpacks its archives and turns its pictures into textures.
class SubscriptionAssetLoader {
public:
    /// How often every wait for media looks.
    static constexpr engine::Seconds POLL_INTERVAL = 0.1F;

    /// Whether a link is being downloaded, or "file://" and a path is being read.
    static bool IsLoading(const std::string& key);

    static engine::Task<engine::HttpResponse> Fetch(std::string url, std::string downloadTo = {});
    /// None if the transfer fails; the warning is then logged, and the transfer's error.
    static engine::Task<std::optional<std::string>> FetchOrWarn(std::string url, std::string warning);
    /// Downloads a link into the folder, unless it is there as a picture already.
    static void PreloadAsset(const std::string& link, const std::string& folder);
    static std::string GetFilePath(const std::string& link, const std::string& folder);
    /// By its first bytes.
    static bool IsValidImage(const std::string& path);

    // These three give none for a missing file, and for bytes that are no PNG or JPEG.
    static SharedTexture LoadTexture(const std::string& path);
    static SharedTexture GetFormattedTextureFromBytes(std::string_view bytes);
    static engine::Task<SharedTexture> LoadTextureAsync(std::string path);

    /// Empty for a name that would not stay inside the folder.
    static std::string GetPathForMediaExtraction(const std::string& name, const std::string& folder);
    /// Unpacks in the background. Gives the new folder, which appears only when it is whole.
    static engine::Task<std::optional<std::string>> ExtractMediaFromMemoryStream(std::string name, std::string folder,
                                                                                 std::string bytes);

private:
    static engine::Routine DownloadAssetAsync(std::string link, std::string path);
    /// Waits, on the main thread, for an extraction under way elsewhere, and says how it went.
    static engine::Task<bool> ExtractMedia(std::string name, std::string path, engine::Future<bool> extraction);

    /// The links being downloaded, and "file://" and the path of each file being read.
    static inline std::set<std::string> loadingAssets;
};

} // namespace quillora::subscription
