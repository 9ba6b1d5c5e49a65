#pragma once

#include "engine/time/routine.hpp"
#include "maker/ads/mediation/mediation_sdk.hpp"
#include "maker/base/ads/ad_service.hpp"

namespace quillora::ads {

/// Gives the SDK's impression data the form that the mediation reports.
struct ImpressionDataExtensions {
    static ImpressionData Init(const MediationImpression& impression);
};

/// The ad service over the outside mediation SDK: interstitials, rewarded videos and banners.
class IronSourceWrapper final : public AdService {
public:
    /// The frames after a rewarded video's close in which its reward still counts, less one.
    static constexpr int WAIT_ITERATION_LIMIT = 3;

    explicit IronSourceWrapper(IMediationSdk& sdk) : AdService(SERVICE_IRONSOURCE), _sdk(sdk) {}

    /// At process start. The SDK must live for the rest of the run.
    static void RegisterAdService(IMediationSdk& sdk);

    void SetData(const AppConfigAdNetwork& data) override;
    void OnApplicationPause(bool paused) override { _sdk.OnApplicationPause(paused); }
    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) override;
    void HideBannerAd() override;
    bool ShowAd(AdData& ad) override;
    void Update() override;
    /// This SDK keeps no conversion value on Android.
    void UpdateConversionValue() {}

private:
    void PassPrivacy();
    void SubscribeToInterstitials();
    void SubscribeToRewardedVideos();
    void SubscribeToBanners();
    template <class... Args, class Effect>
    void On(engine::Event<Args...>& event, std::string_view log_text, Effect effect);

    void LoadFullScreen(AdData& ad, MediationFormat format);
    void LoadBanner(AdData& ad, const AdPreferences& preferences);
    bool ShowFullScreen(AdData& ad, MediationFormat format);

    void OnLoaded(MediationFormat format);
    void OnLoadFailed(MediationFormat format, const MediationError& error);
    void OnShowFailed(MediationFormat format);
    void OnImpressionData(const MediationImpression& impression);
    void FinishShow(MediationFormat format, bool completed);
    /// The SDK may drop a loaded ad of one format while it shows the other.
    void ForgetIfNoLongerReady(MediationFormat format);
    void TrackQuillpulseAdLoadEvent(MediationFormat format, std::string reason = {});
    engine::Routine TrackAdShow(MediationFormat format);

    IMediationSdk& _sdk;
    /// Chosen by the user's age group; without it the service serves nothing.
    std::string APP_KEY;
    /// The unit whose load was last started, of each format.
    AdData*& LastLoad(MediationFormat format);

    AdData* _lastInterstitialLoad = nullptr;
    AdData* _lastRewardedLoad = nullptr;
    std::string _lastShownAdType;
    bool _impressionSuccessEventCalled = false;
    std::optional<ImpressionData> _currentImpressionData;
    std::optional<ImpressionData> _bannerImpressionData;
    /// The rewarded video has granted its reward, which the SDK may report a few frames after the close.
    bool _completed = false;
    /// A rewarded video has closed and its outcome is pending.
    bool _waitForReward = false;
    /// The frames waited for the reward since the close.
    int _iterationCount = 0;
};

} // namespace quillora::ads
