#pragma once

#include "engine/storage/zip.hpp"
#include "engine/time/routine.hpp"

#include <optional>
#include <string>

namespace quillora {

/// Opens the archives that a build packs under "AssetBundles/<platform folder>/" in its content. One that is missing
/// or damaged is logged and gives none.
class AssetBundlesWrapper {
public:
    using Bundle = std::optional<engine::ZipReader>;

    static Bundle LoadAssetBundleSync(const std::string& name) { return GetAssetBundleSync(PLATFORM_FOLDER, name); }
    static engine::Future<Bundle> LoadAssetBundle(const std::string& name) {
        return GetAssetBundle(PLATFORM_FOLDER, name);
    }
    static Bundle GetAssetBundleSync(const std::string& folder, const std::string& name);
    static engine::Future<Bundle> GetAssetBundle(const std::string& folder, const std::string& name);

private:
    static constexpr const char* PLATFORM_FOLDER = "CustomPlatform";
};

} // namespace quillora
