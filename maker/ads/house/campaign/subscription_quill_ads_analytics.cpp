#include "maker/ads/house/campaign/subscription_quill_ads_analytics.hpp"

#include "engine/core/strings.hpp"
#include "engine/net/http.hpp"
#include "maker/ads/house/quill_ads.hpp"
#include "maker/ads/house/quill_ads_wrapper.hpp"
#include "maker/base/debug/sdk_debug.hpp"
#include "maker/club/tracking/subscription_firebase_analytics.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

using Club = subscription::SubscriptionFirebaseAnalytics;

constexpr const char* MODEL_KEYWORD_QUILLORA_SUBSCRIPTION = "quillora_subscription";
constexpr std::string_view EVENT_CLICKED_SUBSCRIBE = "clicked_subscribe_panel";
constexpr std::string_view EVENT_CLICKED_SIGN_IN = "clicked_sign_in_panel";
constexpr std::string_view LEVEL_KEYWORD_CLICKED_JOIN = "clicked_join";
constexpr std::string_view LEVEL_KEYWORD_PARENTAL_GATE_COMPLETED = "parental_gate_completed";
constexpr std::string_view LEVEL_KEYWORD_SIGNED_IN = "signed_in";

struct Milestone {
    std::string_view event;
    std::string_view level;
};

constexpr Milestone MILESTONES[] = {
    {EVENT_CLICKED_SUBSCRIBE, LEVEL_KEYWORD_CLICKED_JOIN},
    {EVENT_CLICKED_SIGN_IN, LEVEL_KEYWORD_CLICKED_JOIN},
    {Club::EVENT_PARENTAL_GATE_SUCCESS, LEVEL_KEYWORD_PARENTAL_GATE_COMPLETED},
    {Club::EVENT_SIGN_IN_SUCCESS, LEVEL_KEYWORD_SIGNED_IN},
};

std::optional<ConversionModel> conversion_model;
bool initialized = false;

void OnConversionModelUpdated(const std::optional<ConversionModel>& model) {
    if (model && model->keyword == MODEL_KEYWORD_QUILLORA_SUBSCRIPTION) {
        conversion_model = model;
    }
}

/// What may stand around a link in the library's data.
constexpr std::string_view URL_TRIM_CHARACTERS = " \n\t\r";

std::string_view TrimLink(std::string_view link) {
    const std::size_t first = link.find_first_not_of(URL_TRIM_CHARACTERS);
    if (first == std::string_view::npos) {
        return {};
    }
    return link.substr(first, link.find_last_not_of(URL_TRIM_CHARACTERS) - first + 1);
}

void TrackConversionLevelURL(const ConversionLevel& level) {
    // A link of trim characters alone is sent nowhere.
    const std::string link(TrimLink(level.link));
    if (!link.empty()) {
        SDKDebug::Log(ServiceName::QuillAds, "[QuillAdsSubscriptionAnalytics] Tracking URL: " + link);
        engine::Http::Send({.url = link});
    }
}

void OnTrackSubscriptionEvent(std::string_view event) {
    const auto* milestone = std::ranges::find(MILESTONES, event, &Milestone::event);
    if (!conversion_model || milestone == std::end(MILESTONES)) {
        return;
    }
    const std::vector<ConversionLevel>& levels = conversion_model->levels;
    const auto level = std::ranges::find(levels, milestone->level, &ConversionLevel::keyword);
    if (level != levels.end()) {
        TrackConversionLevelURL(*level);
    }
}

} // namespace

void SubscriptionQuillAdsAnalytics::Init() {
    if (std::exchange(initialized, true)) {
        return;
    }
    QuillAdsWrapper::ConversionModelUpdatedEvent.Subscribe(engine::Owner::Process(), OnConversionModelUpdated);
    Club::TrackedEvent.Subscribe(engine::Owner::Process(), OnTrackSubscriptionEvent);
    QuillAds::AddFilter(MODEL_KEYWORD_QUILLORA_SUBSCRIPTION);
}

} // namespace quillora::ads
