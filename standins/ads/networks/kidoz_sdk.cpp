/*
 * Ties ad slots to a child-directed network's events: each format is one slot, numbered by its
 * enum value, and load and show outcomes go to that format's own event set. Rewards go through
 * RewardReceived instead.
 */
#include "standins/ads/networks/kidoz_sdk.hpp"

namespace standins {

void KidozSdk::Init(const std::string& id, const std::string& token) {
    developerId = id;
    securityToken = token;
}

void KidozSdk::Load(Format format) {
    LoadSlot(static_cast<int>(format), [&events = EventsOf(format)](bool filled) {
        filled ? events.Loaded.Raise("") : events.FailedToLoad.Raise("No offers");
    });
}

void KidozSdk::Show(Format format) {
    const bool isRewarded = format == Format::Rewarded;
    quillora::ads::KidozAdEvents& events = EventsOf(format);
    const auto onOpened = [&events] {
        events.Shown.Raise("");
        events.Impression.Raise("");
    };
    // RewardReceived comes before Closed and needs both a rewarded format and a watched ad;
    // otherwise Closed comes alone.
    const auto onClosed = [this, &events, isRewarded](bool watched) {
        if (isRewarded && watched) {
            RewardReceived.Raise("");
        }
        events.Closed.Raise("");
    };
    Present(TakeSlot(static_cast<int>(format)),
            {.screen = {.rewarded = isRewarded, .onClosed = onClosed}, .onOpened = onOpened, .onFailed = [&events] {
                 events.FailedToShow.Raise("The ad could not be shown");
             }});
}

} // namespace standins
