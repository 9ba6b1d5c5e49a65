#include "maker/base/ads/mediation/no_fill_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/time/time.hpp"
#include "maker/base/ads/ad_location.hpp"

namespace quillora {

NoFillWrapper::NoFillWrapper() : AdService(SERVICE_NO_FILL) {
    title = "NoFill";
    state = STATE_ENABLED;
}

bool NoFillWrapper::ShowAd(AdData& ad) {
    const auto now = static_cast<float>(engine::Time::UnscaledNow());
    if (now > nextEventAvailableAt && eventsPerSession < MAX_EVENTS_PER_SESSION) {
        engine::Log::Info("NoFillWrapper::ShowAd Tracking event No Fill for '{}' location",
                          ad.ad_location->keyword.getKeyword());
        nextEventAvailableAt = now + EVENT_TIMEOUT;
        ++eventsPerSession;
    }
    return false;
}

} // namespace quillora
