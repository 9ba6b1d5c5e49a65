#include "maker/base/files/asset_bundles_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/workers.hpp"

namespace quillora {

AssetBundlesWrapper::Bundle AssetBundlesWrapper::GetAssetBundleSync(const std::string& folder,
                                                                    const std::string& name) {
    const std::string path = engine::paths::Content(fmt::format("AssetBundles/{}/{}", folder, name));
    try {
        return engine::ZipReader::FromFile(path);
    } catch (const std::exception& error) {
        engine::Log::Error("Cannot open the asset bundle {}: {}", path, error.what());
        return std::nullopt;
    }
}

engine::Future<AssetBundlesWrapper::Bundle> AssetBundlesWrapper::GetAssetBundle(const std::string& folder,
                                                                                const std::string& name) {
    return engine::InBackground([folder, name] { return GetAssetBundleSync(folder, name); });
}

} // namespace quillora
