/*
 * Reports steps of the club's subscription funnel to a house-ads campaign by calling the links in
 * its conversion model. One subscription keeps the latest matching model, the other receives the
 * club's events; an event is mapped to a level keyword, and that level's link is requested. Events
 * that arrive before a matching model are dropped, not queued.
 */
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
using Funnel = SubscriptionQuillAdsAnalytics;

struct Milestone {
    std::string_view event;
    std::string_view level;
};

// Several events may share a level: subscribing and signing in both count as the join click, so
// either one calls the same link.
constexpr Milestone MILESTONES[] = {
    {Funnel::EVENT_CLICKED_SUBSCRIBE, Funnel::LEVEL_KEYWORD_CLICKED_JOIN},
    {Funnel::EVENT_CLICKED_SIGN_IN, Funnel::LEVEL_KEYWORD_CLICKED_JOIN},
    {Funnel::EVENT_PARENTAL_GATE_SUCCESS, Funnel::LEVEL_KEYWORD_PARENTAL_GATE_COMPLETED},
    {Funnel::EVENT_SIGN_IN_SUCCESS, Funnel::LEVEL_KEYWORD_SIGNED_IN},
};

// Returns a view into the argument, so the link must outlive the result. In a link of 12
// characters with one to trim at each end, first is 1, the last kept index is 10, and the length
// is 10 - 1 + 1 = 10.
std::string_view TrimLink(std::string_view link) {
    const std::size_t first = link.find_first_not_of(Funnel::url_trim_characters);
    // Without this check, substr would throw for a link that is empty or has only trim characters.
    if (first == std::string_view::npos) {
        return {};
    }
    return link.substr(first, link.find_last_not_of(Funnel::url_trim_characters) - first + 1);
}

} // namespace

void SubscriptionQuillAdsAnalytics::OnConversionModelUpdated(const std::optional<ConversionModel>& model) {
    // An absent model or one for another campaign leaves the stored model in place.
    if (model && model->keyword == MODEL_KEYWORD_QUILLORA_SUBSCRIPTION) {
        conversion_model = model;
    }
}

void SubscriptionQuillAdsAnalytics::TrackConversionLevelURL(const ConversionLevel& level) {
    // A link of trim characters alone is sent nowhere.
    const std::string link(TrimLink(level.link));
    if (!link.empty()) {
        SDKDebug::Log(ServiceName::QuillAds, "[QuillAdsSubscriptionAnalytics] Tracking URL: " + link);
        engine::Http::Send({.url = link});
    }
}

void SubscriptionQuillAdsAnalytics::OnTrackSubscriptionEvent(std::string_view event) {
    const auto* milestone = std::ranges::find(MILESTONES, event, &Milestone::event);
    if (!conversion_model || milestone == std::end(MILESTONES)) {
        return;
    }
    const std::vector<ConversionLevel>& levels = conversion_model->levels;
    const auto level = std::ranges::find(levels, milestone->level, &ConversionLevel::keyword);
    // A campaign need not define every level; a missing one is skipped. Nothing records which
    // levels were reached, so a repeated event calls its link again.
    if (level != levels.end()) {
        TrackConversionLevelURL(*level);
    }
}

void SubscriptionQuillAdsAnalytics::Init() {
    // A second call must not subscribe again, or each event would call its link twice.
    if (std::exchange(initialized, true)) {
        return;
    }
    QuillAdsWrapper::ConversionModelUpdatedEvent.Subscribe(engine::Owner::Process(), OnConversionModelUpdated);
    Club::TrackedEvent.Subscribe(engine::Owner::Process(), OnTrackSubscriptionEvent);
    QuillAds::AddFilter(std::string(MODEL_KEYWORD_QUILLORA_SUBSCRIPTION));
}

} // namespace quillora::ads
