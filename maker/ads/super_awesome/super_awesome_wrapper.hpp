#pragma once

#include "maker/ads/super_awesome/super_awesome_sdk.hpp"
#include "maker/base/ads/ad_service.hpp"

namespace quillora::ads {

/// The ad service over the first child-directed network: interstitials and rewarded videos. A unit's key is a list of
/// placement ids, parted by ";".
class SuperAwesomeWrapper final : public AdService {
public:
    explicit SuperAwesomeWrapper(ISuperAwesomeSdk& sdk) : AdService(SERVICE_SUPER_AWESOME), _sdk(sdk) {}

    /// At process start. The SDK must live for the rest of the run.
    static void RegisterAdService(ISuperAwesomeSdk& sdk);

    void SetData(const AppConfigAdNetwork& data) override;
    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) override;
    bool ShowAd(AdData& ad) override;

    // The SDK's callbacks, one for each kind of ad.
    void InterstitialEvent(int placement, SuperAwesomeEvent event) {
        OnEvent(SuperAwesomeFormat::Interstitial, placement, event);
    }
    void RewardedVideoEvent(int placement, SuperAwesomeEvent event) {
        OnEvent(SuperAwesomeFormat::Video, placement, event);
    }

private:
    using Format = SuperAwesomeFormat;

    void SetUp(Format format, SuperAwesomeSetup::CloseButton closeButton);
    /// Any of the unit's placements, each as likely.
    static int SelectKeyForLoad(const AdData& ad);
    /// The first of the unit's placements that has an ad, else placement 0.
    int SelectKeyForShow(const AdData& ad, Format format) const;
    void OnEvent(Format format, int placement, SuperAwesomeEvent event);
    void OnLoaded(Format format, int placement);
    void OnShown(Format format);
    std::optional<ImpressionData> GetAdImpression(std::string_view ad_type) const;
    void TrackQuillpulseAdLoadEvent(int placement, std::string reason = {}) const;

    ISuperAwesomeSdk& _sdk;
    /// The SDK is never given it; it only has to be there.
    std::string _appKey;
    /// Whether the ad on the screen will count as watched.
    bool _completed = false;
};

} // namespace quillora::ads
