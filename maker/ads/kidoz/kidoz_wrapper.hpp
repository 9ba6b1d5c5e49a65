#pragma once

#include "maker/ads/kidoz/kidoz_sdk.hpp"
#include "maker/base/ads/ad_service.hpp"

#include <map>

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

private:
    void LogEvents();
    void HandleEvents(KidozFormat format, std::string_view type);
    void TrackLastLoad(KidozFormat format, std::string reason = {}) const;

    IKidozSdk& _sdk;
    std::string _devId;
    std::string _token;
    /// The unit whose load was last started.
    std::map<KidozFormat, const AdData*> _lastLoads;
    /// Whether the ad on the screen will count as watched.
    bool _completed = false;
};

} // namespace quillora::ads
