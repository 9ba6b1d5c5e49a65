/*
 * Declares a mediation SDK that keeps what the app tells it in public fields, and answers loads
 * and shows as its conduct fields say. Ready marks are kept apart for each full-screen format and
 * for the banner.
 */
#pragma once

#include "engine/core/routine.hpp"
#include "engine/scene/node.hpp"
#include "maker/ads/mediation/mediation_sdk.hpp"
#include "standins/conduct.hpp"

#include <map>

namespace standins {

/// Stands in for the outside mediation SDK, with the stand-in ad screen for its ads.
class MediationSdk final : public quillora::ads::IMediationSdk {
public:
    using Format = quillora::ads::MediationFormat;

    // Applies to banners as well as to full-screen ads.
    Conduct loads = Conduct::Succeed;
    // Has no say over banners: DisplayBanner does not look at it.
    Conduct shows = Conduct::Succeed;
    bool sendsImpressionData = true;

    // What the app has told it.
    std::string appKey;
    // Empty until the app has said anything, which is not the same as a refusal.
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
    bool IsReady(Format format) const override { return _ready.at(static_cast<std::size_t>(format)); }
    void Show(Format format, const std::string& placement) override;

    void LoadBanner(quillora::ads::MediationBannerSize size, quillora::ads::MediationBannerPosition position) override;
    void DisplayBanner() override;
    void HideBanner() override;

private:
    quillora::ads::MediationAdEvents& EventsOf(Format format);
    // Both pointers must stay valid across the wait, so they are given members of this object.
    engine::Routine FinishLoading(quillora::ads::MediationAdEvents* events, bool* ready);
    void Open(Format format, const std::string& placement);
    void ReportImpression(std::string_view adUnit, const std::string& placement);

    // Indexed by the value of Format; at() throws for a value beyond the two places.
    std::array<bool, 2> _ready{};
    bool _bannerReady = false;
    bool _bannerAtTop = false;
    engine::Ref<engine::Node> _banner;
    int _impressions = 0;
};

} // namespace standins
