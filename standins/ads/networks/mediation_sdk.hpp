/*
 * Keeps what the app tells the mediation SDK in public fields, and turns loading and showing into
 * events. The settings are only stored; ads go from Load through a numbered slot to Show, or to
 * DisplayBanner for the one banner.
 */
#pragma once

#include "engine/scene/node.hpp"
#include "maker/ads/mediation/mediation_sdk.hpp"
#include "standins/ads/networks/ad_network.hpp"

#include <map>

namespace standins {

/// Stands in for the outside mediation SDK, with the stand-in ad screen for its ads.
class MediationSdk final : public quillora::ads::IMediationSdk, public AdNetwork {
public:
    using Format = quillora::ads::MediationFormat;

    bool sendsImpressionData = true;

    // What the app has told it.
    std::string appKey;
    // Empty until SetConsent is called, which tells no answer from a refusal.
    std::optional<bool> consent;
    std::map<std::string, std::string> metaData;
    quillora::ads::MediationSegment segment;

    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    void SetConsent(bool given) override { consent = given; }
    void SetSegment(const quillora::ads::MediationSegment& given) override { segment = given; }
    void Init(const std::string& key) override;
    void LaunchTestSuite() override;
    void ValidateIntegration() override {}
    void OnApplicationPause(bool /*paused*/) override {}

    void Load(Format format) override;
    bool IsReady(Format format) const override { return IsSlotLoaded(static_cast<int>(format)); }
    void Show(Format format, const std::string& placement) override;

    void LoadBanner(quillora::ads::MediationBannerSize size, quillora::ads::MediationBannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    quillora::ads::MediationAdEvents& EventsOf(Format format);
    // The formats and the banner all load through here. The load keeps a reference to events,
    // which must outlive it.
    void Load(int slot, quillora::ads::MediationAdEvents& events);
    void ReportImpression(std::string_view adUnit, const std::string& placement);

    // Kept from LoadBanner until DisplayBanner builds the banner, so a later load does not move
    // one that is up.
    bool _bannerAtTop = false;
    engine::Ref<engine::Node> _banner;
    int _impressions = 0;
};

} // namespace standins
