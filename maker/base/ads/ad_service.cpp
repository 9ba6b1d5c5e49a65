/*
 * Implements what the ad sources share: the life of a show, the passing of load results to units,
 * and event reporting. ShowAd records the unit and start time, an override switches the state to
 * showing, and AdCompleted, called by the network code or by the timeout in Update, makes the
 * service available again. Load results reach the units through Matching. TrackEvent updates the
 * session counters before it builds the tracker link, because the link reports one of them.
 */
#include "maker/base/ads/ad_service.hpp"

#include "maker/base/ads/ad_services.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/ads/reporting/stats_tracker.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

using Rate = AppConfigAdImpressionRate;

// In-game ads have no entry, so TryGetImpressionRate has no rate for them.
constexpr std::pair<std::string_view, double Rate::*> RATES[] = {
    {AdData::TYPE_INTERSTITIAL, &Rate::interstitial},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &Rate::interstitial_video},
    {AdData::TYPE_STATIC, &Rate::static_ad},
    {AdData::TYPE_VIDEO, &Rate::video},
    {AdData::TYPE_BANNER, &Rate::banner},
    {AdData::TYPE_MORE_APPS, &Rate::more_apps},
    {AdData::TYPE_PANEL, &Rate::panel},
    {AdData::TYPE_PLAYABLE, &Rate::playable},
};

// Static, banner, more-apps and panel ads have no counter of their own, so showing them leaves
// these numbers unchanged.
constexpr std::pair<std::string_view, int*> SHOW_COUNTERS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdServices::interstitials_shown},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdServices::interstitial_videos_shown},
    {AdData::TYPE_VIDEO, &AdServices::rewarded_videos_shown},
    {AdData::TYPE_PLAYABLE, &AdServices::playables_shown},
    {AdData::TYPE_IN_GAME, &AdServices::in_game_ads_shown},
};

// Looks the settings up again at each call, so a configuration that arrives later takes effect
// without a restart. Until then the default values apply, and callers need no null check.
const AppConfigSettings& Settings() {
    static const AppConfigSettings defaults;
    return AppConfig::settings ? *AppConfig::settings : defaults;
}

} // namespace

AdService::AdService(int id) : service_id(id) {
    AdServices::OnAddInGameAdUnit.Subscribe(this, &AdService::OnAddInGameAdUnit);
    AdServices::OnRemoveInGameAdUnit.Subscribe(this, &AdService::OnRemoveInGameAdUnit);
}

// Changes only the service's own limits. Units hold copies, which follow when SetMaxAttempts is
// called on them.
void AdService::SetData(const AppConfigAdNetwork& data) {
    const AppConfigAdNetworkSettings settings = data.SettingsOrDefault();
    title = data.title;
    max_interstitial_attempts = settings.max_interstitial_attempts;
    max_interstitial_video_attempts = settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = settings.max_rewarded_video_attempts;
    max_panel_attempts = settings.max_panel_attempts;
    max_banner_attempts = settings.max_banner_attempts;
    max_in_game_attempts = settings.max_in_game_attempts;
    test_mode = settings.test_mode > 0;
}

// Leaves the state alone: Update's timeout does not run until an override has set
// STATE_SHOWING_AD.
bool AdService::ShowAd(AdData& ad) {
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_show_start = engine::DateTime::UtcNow();
    ad_showing = &ad;
    location_showing = ad.ad_location;
    // A show that never reports an outcome, as a banner's, must not inherit the one before.
    ad_completed = false;
    return true;
}

bool AdService::ShowInGameAd(AdData& ad, const AdShowParameters& /*parameters*/) {
    ShowAd(ad);
    return true;
}

void AdService::Update() {
    if (state != STATE_SHOWING_AD) {
        return;
    }
    ad_failed_timeout -= TimeUtils::capped_unscaled_delta_time();
    // Completing resets the state to enabled, so the next Update returns early and one show cannot
    // time out twice.
    if (ad_failed_timeout <= 0) {
        AdCompleted(true);
    }
}

// An empty key filter matches any key, while the type must always be equal. The units keep the
// order of the list, which GetAdState relies on when it takes the first.
std::vector<AdData*> AdService::Matching(KeyFilter key, std::string_view type) const {
    std::vector<AdData*> units;
    for (AdData* ad : ads) {
        // A second reading of the configuration lists units again; one failure must still count once.
        if (ad->type == type && (!key || ad->key == *key) && std::ranges::count(units, ad) == 0) {
            units.push_back(ad);
        }
    }
    return units;
}

void AdService::SetAdLoaded(KeyFilter key, std::string_view type) {
    std::ranges::for_each(Matching(key, type), &AdData::SetLoaded);
}

void AdService::SetAdCached(KeyFilter key, std::string_view type) {
    std::ranges::for_each(Matching(key, type), &AdData::SetCached);
}

void AdService::SetAdEmpty(KeyFilter key, std::string_view type) {
    std::ranges::for_each(Matching(key, type), &AdData::SetEmpty);
}

void AdService::SetAdFailedToLoad(KeyFilter key, std::string_view type) {
    std::ranges::for_each(Matching(key, type), &AdData::SetFailedToLoad);
}

int AdService::GetAdState(KeyFilter key, std::string_view type) const {
    const std::vector<AdData*> units = Matching(key, type);
    // The -1 for no match is distinct from STATE_EMPTY, which is 0.
    return units.empty() ? -1 : units.front()->state;
}

void AdService::AdCompleted(bool completed) {
    const double elapsed = engine::TotalSeconds(engine::DateTime::UtcNow() - ad_show_start);
    state = STATE_ENABLED;
    // With a reward time of 20 seconds, for example, a show reported as not completed after 25
    // seconds still counts, while one closed after 10 does not. The unit and location stay
    // recorded after the show ends.
    ad_completed = completed || elapsed > Settings().ad_reward_time;
    if (!title.empty() && ad_showing && DebugConsole::instance) {
        DebugConsole::instance->UpdateLastAdInfo(title, ad_showing->type, ad_completed);
    }
}

void AdService::TrackEvent(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                           const std::optional<ImpressionData>& impression_data, bool track_to_third_parties) {
    // The setting gates load requests alone; other events need only a non-empty name.
    const bool wanted = event_type == EVENT_REQUEST ? Settings().ad_requests_tracker_enabled : !event_type.empty();
    if (!wanted || ad_type.empty() || title.empty()) {
        return;
    }
    // Must come before TrackerUrl, so that ad_count includes this show: if four full-screen ads
    // were shown before, the fifth reports 5.
    UpdateSessionAdStats(event_type, ad_type);
    if (event_type == EVENT_SHOW && ad_type != AdData::TYPE_PANEL) {
        AnalyticsHelper::IncreaseAdImpressionCounter();
    }
    // The flag holds back only these trackers; the tracker link and the analytics client are still
    // served.
    if (track_to_third_parties) {
        AnalyticsHelper::TrackAdImpressions(title, event_type, location, ad_type, impression_data,
                                            AnalyticsHelper::ALL_TRACKERS);
    }
    StatsTracker::CallUrl(TrackerUrl(event_type, location, ad_type, impression_data));
    const std::string source = impression_data ? impression_data->ad_source : "";
    const std::string keyword = location ? std::string(location->keyword.getKeyword()) : "";
    if (event_type == EVENT_CLICK) {
        QuillPulseListener::TrackAdClick(title, source, std::string(ad_type), keyword);
    } else if (event_type == EVENT_FINISHED) {
        QuillPulseListener::TrackAdFinished(title, source, std::string(ad_type), keyword);
    }
}

std::string AdService::TrackerUrl(std::string_view event_type, const AdLocation* location, std::string_view ad_type,
                                  const std::optional<ImpressionData>& impression_data) const {
    // The query starts here with its question mark, so the configured link must not bring a query
    // of its own.
    std::string url = fmt::format("{}?action={}&ad_network={}&ad_network_id={}&ad_type={}", Settings().ad_tracker_link,
                                  event_type, title, service_id, ad_type);
    if (event_type == EVENT_SHOW) {
        // Types that do not cover the screen send 0 and not the running total.
        url += fmt::format("&ad_count={}", AdData::IsFullScreenType(ad_type) ? AdServices::total_shown : 0);
    }
    if (event_type == EVENT_SHOW || event_type == EVENT_CLICK || event_type == EVENT_FINISHED) {
        AnalyticsHelper::AppendAdSourceParameterToURL(url, impression_data);
    }
    if (location) {
        // The key is read through the location's unit, so a location passed in must already have
        // its ad set.
        url += fmt::format("&ad_id={}&ad_key={}&ad_location={}&ad_campaign_id={}", location->ad_id, location->ad->key,
                           location->keyword.getKeyword(), location->campaign_id);
    }
    return url;
}

// Call it after the unit has taken its result, since success, duration and attempt are read from
// the unit. After a success the attempt is -1.
void AdService::TrackAdLoad(const AdData& ad, std::string fail_reason) const {
    QuillPulseListener::TrackAdLoaded(ad.LoadTimeInMS(), ad.state == AdData::STATE_LOADED, fail_reason, ad.attempt,
                                      title, ad.type);
}

void AdService::UpdateSessionAdStats(std::string_view event_type, std::string_view ad_type) {
    if (event_type != EVENT_SHOW) {
        return;
    }
    for (const auto& [type, counter] : SHOW_COUNTERS) {
        *counter += type == ad_type;
    }
    // Adds one for interstitials of both kinds and rewarded videos. Playables and in-game ads
    // raise their own counters but not this total.
    AdServices::total_shown += AdData::IsFullScreenType(ad_type);
}

// No value means that no rates were set or that the type has none; a configured rate of 0 is
// returned as 0.
std::optional<double> AdService::TryGetImpressionRate(std::string_view ad_type) const {
    for (const auto& [type, rate] : RATES) {
        if (ad_impression_rate && type == ad_type) {
            return *ad_impression_rate.*rate;
        }
    }
    return std::nullopt;
}

} // namespace quillora
