/*
 * Keeps the load state of one ad unit and works out how long to wait between loads. A load runs
 * from SetStartedLoading to SetLoaded or SetEmpty, and both ends measure its duration from the
 * start time. The failure count drives the back-off here and is also what CanLoadAd compares with
 * the limit taken from the service.
 */
#include "maker/base/ads/ad_data.hpp"

#include "engine/time/time.hpp"
#include "maker/base/ads/ad_service.hpp"

#include <algorithm>

namespace quillora {
namespace {

/// More would overflow; the wait is decades long by then.
constexpr int MAX_DOUBLINGS = 28;
constexpr double LOAD_TIMEOUT = 10;

constexpr std::pair<std::string_view, int AdService::*> ATTEMPT_LIMITS[] = {
    {AdData::TYPE_INTERSTITIAL, &AdService::max_interstitial_attempts},
    {AdData::TYPE_INTERSTITIAL_VIDEO, &AdService::max_interstitial_video_attempts},
    {AdData::TYPE_VIDEO, &AdService::max_rewarded_video_attempts},
    {AdData::TYPE_PANEL, &AdService::max_panel_attempts},
    {AdData::TYPE_BANNER, &AdService::max_banner_attempts},
    {AdData::TYPE_IN_GAME, &AdService::max_in_game_attempts},
};

} // namespace

AdData::AdData(int network_id, std::string placement_key, std::string placement_key_no_comp, std::string ad_type,
               AdLocation* location)
    : ad_location(location), ad_network_id(network_id), key(std::move(placement_key)),
      key_no_comp(std::move(placement_key_no_comp)), type(std::move(ad_type)) {}

bool AdData::IsFullScreenType(std::string_view ad_type) {
    return ad_type == TYPE_INTERSTITIAL || ad_type == TYPE_INTERSTITIAL_VIDEO || ad_type == TYPE_VIDEO;
}

// The waits for 1, 2, 3 and 4 failures are 3, 6, 12 and 24 seconds; zero or less gives no wait.
int AdData::GetTimeoutLenght(int iteration) {
    return iteration <= 0 ? 0 : DEFAULT_TIMEOUT_LENGHT << std::min(iteration - 1, MAX_DOUBLINGS);
}

void AdData::SetAdService(AdService& service) {
    ad_service = &service;
    SetMaxAttempts();
}

void AdData::SetMaxAttempts() {
    // Types absent from the table, such as static or playable, keep their current limit. The limit
    // is a copy, so later changes in the service need another call.
    for (const auto& [limited_type, limit] : ATTEMPT_LIMITS) {
        if (type == limited_type) {
            max_attempts = ad_service->*limit;
        }
    }
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    preload_timeout = LOAD_TIMEOUT;
    load_start = engine::Time::RealNow();
}

void AdData::SetLoaded() {
    state = STATE_LOADED;
    // From -1, the next SetEmpty gives 0 and therefore no wait; only the one after it waits 3
    // seconds.
    attempt = -1;
    MeasureLoad();
}

void AdData::SetEmpty() {
    state = STATE_EMPTY;
    preload_timeout = GetTimeoutLenght(++attempt);
    MeasureLoad();
}

bool AdData::IsShowable() const {
    return (state == STATE_LOADED || is_ad_cached) && ad_service && ad_service->CanShowAd(*this);
}

void AdData::MeasureLoad() {
    load_time = static_cast<int>((engine::Time::RealNow() - load_start) * 1000);
}

} // namespace quillora
