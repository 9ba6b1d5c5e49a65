/*
 * Handles one ad or popup per call, the ad first, and reports whether there was one. An ad is
 * closed once its countdown is done; a popup is accepted if it was asked for or if enough time has
 * passed, with an ad preferred to coins.
 */
#include "tests/play/journey/offers.hpp"

#include "tests/play/journey/diary.hpp"
#include "tests/play/journey/finger.hpp"
#include "tests/play/journey/sight.hpp"

namespace journey {
namespace {

constexpr double TIME_BETWEEN_OFFERS = 5 * 60;

} // namespace

bool Offers::WouldTakeOne() const {
    // The last time starts at 0, so nothing is taken unasked during the first five minutes.
    return Now() - _lastTime > TIME_BETWEEN_OFFERS;
}

void Offers::Ask() {
    _lastTime = Now();
    _hasAsked = true;
}

bool Offers::TryAnswer() {
    if (IsShown("AdScreen")) {
        if (!IsShown("Countdown/Done")) {
            _finger.Ponder();
        } else if (_finger.TryPress("CloseAd")) {
            _diary.Count("ad on the screen");
        }
        return true;
    }
    if (!CanPress("Close")) {
        return false;
    }
    // The exchange must come first: it uses up the request even when the time alone would do, so
    // that the next popup is not taken for the one asked for.
    const bool isWanted = std::exchange(_hasAsked, false) || WouldTakeOne();
    if (isWanted && _finger.TryPress("WatchAd")) {
        _diary.Count("offer taken for an ad");
        _lastTime = Now();
    } else if (isWanted && _finger.TryPress("Pay")) {
        _diary.Count("offer taken for coins");
        _lastTime = Now();
    } else {
        _finger.Press("Close");
    }
    return true;
}

} // namespace journey
