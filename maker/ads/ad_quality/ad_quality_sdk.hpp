#pragma once

#include <functional>
#include <string>

namespace quillora::ads {

/// The SDK calls exactly one of the two, at any time and on any thread.
struct ISAdsQualitySdkCallback {
    /// Either answer queues the release of the app configuration on the main thread.
    static void SetAppConfigLoaded();

    std::function<void()> onSuccess;
    std::function<void(const std::string& code, const std::string& message)> onFailure;
};

struct AdQualityConfig {
    std::string userId;
    ISAdsQualitySdkCallback callback;
    bool testMode = false;
    /// The player is a child.
    bool coppa = true;
};

/// The outside ad-quality SDK.
class IAdQualitySdk {
public:
    virtual ~IAdQualitySdk() = default;

    virtual void SetUserConsent(bool consent) = 0;
    virtual void Initialize(const std::string& appKey, const AdQualityConfig& config) = 0;
};

} // namespace quillora::ads
