#pragma once

#include "engine/core/event.hpp"
#include "engine/time/routine.hpp"
#include "maker/ads/house/campaign/conversion_model.hpp"
#include "maker/ads/house/library/quill_ads_event.hpp"
#include "maker/base/ads/ad_service.hpp"

#include <map>

namespace quillora::ads {

/// The ad service of the maker's own ads. The library keeps one stock for both kinds of video, so what loads, caches or
/// uses up one of them holds for the other too.
class QuillAdsWrapper final : public AdService {
public:
    /// With none if the library's text cannot be read.
    static inline engine::Event<const std::optional<ConversionModel>&> ConversionModelUpdatedEvent;
    /// The suite that the library shares its data in; the configuration's own suite name is not read.
    static constexpr std::string_view shared_data_name = "group.com.quillora.shared";

    QuillAdsWrapper();

    /// At process start.
    static void RegisterAdService();
    /// None for a type that house ads do not serve.
    static std::optional<HouseAdKind> KindOf(std::string_view ad_type);

    void Init() override;
    bool LoadAd(AdData& ad, const std::optional<AdPreferences>& ad_load_preferences) override;
    void HidePanelAd(bool show_animation) override;
    /// False for a panel although it appears: the game goes on beneath it.
    bool ShowAd(AdData& ad) override;
    /// The configured rate for the type, if there is one.
    std::optional<ImpressionData> GetImpressionData(std::string_view ad_type) const;

private:
    /// Looks for the console once a second.
    static engine::Routine AddDebugConsoleTab(int attempts);
    void SubscribeToReports();
    void OnReport(HouseAdKind kind, HouseAdReport report, const std::string& message);
    void OnError(HouseAdKind kind, const std::string& message);
    /// A shown ad is used up, and for a video so is the other kind's, which is the same stock.
    void EmptyShownStock(AdData& ad, HouseAdKind kind);
    /// Applies `mark` to the units of every type that shares this kind's stock.
    void MarkStock(void (AdService::*mark)(KeyFilter, std::string_view), HouseAdKind kind);
    void TrackShow(std::string_view ad_type);
    void TrackQuillpulseAdLoadEvent(std::string_view ad_type, std::string reason = {});

    /// Whether the ad on the screen will count as watched.
    bool _completed = false;
    /// By type: the unit whose load was last asked for.
    std::map<std::string, AdData*, std::less<>> _lastAdData;
};

} // namespace quillora::ads
