#pragma once

#include "engine/core/event.hpp"
#include "engine/net/url.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace quillora::ads {

enum class MediationFormat { Interstitial, Rewarded };
enum class MediationBannerSize { Standard, Large, Smart };
enum class MediationBannerPosition { Top, Bottom };

struct MediationError {
    int code = 0;
    std::string description;
};

struct MediationSegment {
    /// Unix seconds.
    std::int64_t creationDate = 0;
    engine::NamedTexts customs;
};

struct MediationImpression {
    static constexpr std::string_view BANNER_UNIT = "banner";

    std::string auctionId;
    /// "interstitial", "rewarded_video" or "banner".
    std::string adUnit;
    std::string adNetwork;
    std::string placement;
    std::string instanceId;
    std::string instanceName;
    /// US dollars.
    std::optional<double> revenue;
};

/// What the SDK tells about the ads of any format.
struct MediationAdEvents {
    engine::Event<> Loaded;
    engine::Event<const MediationError&> LoadFailed;
    engine::Event<> Opened;
    engine::Event<> Clicked;
    engine::Event<> Closed;
    engine::Event<const MediationError&> ShowFailed;
};

/// The outside ad-mediation SDK. It raises its events on the main thread, and never inside a call.
class IMediationSdk {
public:
    MediationAdEvents interstitial;
    MediationAdEvents rewarded;
    /// A banner opens and closes when a click presents and dismisses a screen of its own.
    MediationAdEvents banner;
    engine::Event<> InterstitialShowSucceeded;
    engine::Event<> RewardedAvailable;
    engine::Event<> RewardedUnavailable;
    engine::Event<> RewardGranted;
    engine::Event<> BannerLeftApplication;
    engine::Event<const MediationImpression&> ImpressionDataReady;
    engine::Event<const std::string&> SegmentReceived;
    engine::Event<> InitializationCompleted;

    virtual ~IMediationSdk() = default;

    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetSegment(const MediationSegment& segment) = 0;
    virtual void Init(const std::string& appKey) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void ValidateIntegration() = 0;
    virtual void OnApplicationPause(bool paused) = 0;

    virtual void Load(MediationFormat format) = 0;
    virtual bool IsReady(MediationFormat format) const = 0;
    virtual void Show(MediationFormat format, const std::string& placement) = 0;

    virtual void LoadBanner(MediationBannerSize size, MediationBannerPosition position) = 0;
    virtual void DisplayBanner() = 0;
    virtual void HideBanner() = 0;
};

} // namespace quillora::ads
