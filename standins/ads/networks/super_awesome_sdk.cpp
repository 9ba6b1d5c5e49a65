/*
 * Gives each pair of format and placement an ad slot, and reports results through the callback
 * that SetUp stored for the format. SetUp has to come before Load and Play, as setups.at throws
 * for a format that is not there.
 */
#include "standins/ads/networks/super_awesome_sdk.hpp"

namespace standins {
namespace {

using enum quillora::ads::SuperAwesomeEvent;

// Keeps the formats apart in one number: placement 5 is slot 5 for a video and ~5, which is -6,
// otherwise. This holds as long as ids are not negative.
int SlotOf(SuperAwesomeSdk::Format format, int placementId) {
    return format == SuperAwesomeSdk::Format::Video ? placementId : ~placementId;
}

} // namespace

void SuperAwesomeSdk::Load(Format format, int placementId) {
    // Read before LoadSlot, while the slot still tells whether an ad was there already.
    const auto success = HasAdAvailable(format, placementId) ? AlreadyLoaded : Loaded;
    LoadSlot(SlotOf(format, placementId),
             [=, this](bool filled) { setups.at(format).callback(placementId, filled ? success : Empty); });
}

bool SuperAwesomeSdk::HasAdAvailable(Format format, int placementId) const {
    return IsSlotLoaded(SlotOf(format, placementId));
}

void SuperAwesomeSdk::Play(Format format, int placementId) {
    const Setup& setup = setups.at(format);
    const auto report = std::bind_front(setup.callback, placementId);
    const auto onClosed = [report](bool watched) {
        if (watched) {
            report(Ended);
        }
        report(Closed);
    };
    Present(TakeSlot(SlotOf(format, placementId)),
            {.screen = {.rewarded = format == Format::Video,
                        .skippable = setup.closeButton != Setup::CloseButton::None,
                        .onClicked = [report] { report(Clicked); },
                        .onClosed = onClosed},
             .onOpened = [report] { report(Shown); },
             .onFailed = [report] { report(FailedToShow); }});
}

} // namespace standins
