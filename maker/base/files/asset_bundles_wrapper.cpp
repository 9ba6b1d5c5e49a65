/*
 * Turns a bundle's name into a path for the running platform and opens the archive there, at once
 * or in the background. The asynchronous calls end in the same synchronous function, so failures
 * are handled in one place.
 */
#include "maker/base/files/asset_bundles_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/workers.hpp"

namespace quillora {

AssetBundlesWrapper::Bundle AssetBundlesWrapper::LoadAssetBundleSync(const std::string& name) {
    const std::optional<std::string> folder = PlatformFolder(engine::Device::Platform());
    return folder ? GetAssetBundleSync(*folder, name) : std::nullopt;
}

engine::Future<AssetBundlesWrapper::Bundle> AssetBundlesWrapper::LoadAssetBundle(const std::string& name) {
    if (const std::optional<std::string> folder = PlatformFolder(engine::Device::Platform())) {
        return GetAssetBundle(*folder, name);
    }
    // An unsupported platform still gets a future, one that yields none, so callers wait in the
    // same way in both cases.
    return engine::InBackground([] { return Bundle(); });
}

AssetBundlesWrapper::Bundle AssetBundlesWrapper::GetAssetBundleSync(const std::string& folder,
                                                                    const std::string& name) {
    // On an iPhone the bundle "shop" is looked up as "AssetBundles/iOS/shop"; no file extension is
    // added.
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
    // Both strings are captured by value, since the job can outlive the caller's: LoadAssetBundle
    // passes a folder that is a local of its own.
    return engine::InBackground([folder, name] { return GetAssetBundleSync(folder, name); });
}

std::optional<std::string> AssetBundlesWrapper::PlatformFolder(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::Android: return "CustomPlatform";
    case engine::RuntimePlatform::IPhone: return "iOS";
    case engine::RuntimePlatform::Editor: return "Editor";
    default: engine::Log::Warning("Platform not supported: {}", platform); return std::nullopt;
    }
}

} // namespace quillora
