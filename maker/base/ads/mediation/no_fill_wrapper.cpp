#include "maker/base/ads/mediation/no_fill_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "maker/base/ads/ad_location.hpp"

namespace quillora {
namespace {

constexpr double EVENT_TIMEOUT = 10;
constexpr int MAX_EVENTS_PER_SESSION = 10;

} // namespace

NoFillWrapper::NoFillWrapper() : AdService(SERVICE_NO_FILL) {
    title = "NoFill";
    state = STATE_ENABLED;
}

bool NoFillWrapper::ShowAd(AdData& ad) {
    const double now = engine::Time::UnscaledNow();
    if (now > _nextEventAvailableAt && _eventsPerSession < MAX_EVENTS_PER_SESSION) {
        engine::Log::Info("NoFillWrapper::ShowAd Tracking event No Fill for '{}' location", ad.ad_location->keyword);
        _nextEventAvailableAt = now + EVENT_TIMEOUT;
        ++_eventsPerSession;
    }
    return false;
}

} // namespace quillora
