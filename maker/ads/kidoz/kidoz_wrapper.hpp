#pragma once

#include "maker/ads/kidoz/kidoz_sdk.hpp"
#include "maker/base/ads/ad_service.hpp"

namespace quillora::ads {

/// The ad service over the second child-directed network: interstitials and rewarded videos, without placements.
class KidozWrapper final : public AdService {
public:
    explicit KidozWrapper(IKidozSdk& sdk) : AdService(SERVICE_KIDOZ), _sdk(sdk) {}

    /// At process start. The SDK must live for the rest of the run.
    static void RegisterAdService(IKidozSdk& sdk);

    void SetData(const AppConfigAdNetwork& data) override;
    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) override;
    bool ShowAd(AdData& ad) override;

    // The SDK's events, each with a text of the SDK's.
    void OnInterstitialLoaded(const std::string& argument);
    void OnInterstitialFailedToLoad(const std::string& argument);
    void OnInterstitialFailedToShow(const std::string& argument);
    void OnInterstitialImpression(const std::string& argument);
    void OnInterstitialShown(const std::string& argument);
    void InterstitialClosed(const std::string& argument);
    void OnRewardedVideoLoaded(const std::string& argument);
    void OnRewardedVideoFailedToLoad(const std::string& argument);
    void OnRewardedVideoShown(const std::string& argument);
    void OnRewardedVideoFailedToShow(const std::string& argument);
    void OnRewardedVideoImpression(const std::string& argument);
    void OnRewardedReceived(const std::string& argument);
    void OnRewardedVideoClosed(const std::string& argument);

    /// The configured rate for the type, if there is one.
    std::optional<ImpressionData> GetImpressionData(std::string_view ad_type) const;

private:
    void SubscribeToSdk();
    void OnLoaded(KidozFormat format);
    void OnFailedToLoad(KidozFormat format);
    void OnFailedToShow(KidozFormat format);
    void OnImpression(KidozFormat format);
    void OnClosed(KidozFormat format);
    void TrackLastLoad(KidozFormat format, std::string reason = {}) const;
    const AdData*& LastLoad(KidozFormat format);

    IKidozSdk& _sdk;
    std::string _devId;
    std::string _token;
    // The unit whose load of each kind was last started.
    const AdData* _lastInterstitialLoad = nullptr;
    const AdData* _lastRewardedLoad = nullptr;
    /// Whether the ad on the screen will count as watched.
    bool _completed = false;
};

} // namespace quillora::ads
