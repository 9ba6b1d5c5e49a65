#pragma once

#include "engine/platform/device.hpp"
#include "engine/storage/zip.hpp"
#include "engine/time/routine.hpp"

#include <optional>
#include <string>

namespace quillora {

/// Opens the archives that a build packs under "AssetBundles/<platform folder>/" in its content. One that is missing
/// or damaged is logged and gives none, and so does a platform that has no folder.
class AssetBundlesWrapper {
public:
    using Bundle = std::optional<engine::ZipReader>;

    static Bundle LoadAssetBundleSync(const std::string& name);
    static engine::Future<Bundle> LoadAssetBundle(const std::string& name);
    static Bundle GetAssetBundleSync(const std::string& folder, const std::string& name);
    static engine::Future<Bundle> GetAssetBundle(const std::string& folder, const std::string& name);

    /// Logs a platform that has none.
    static std::optional<std::string> PlatformFolder(engine::RuntimePlatform platform);
};

} // namespace quillora
