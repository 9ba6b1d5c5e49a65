/*
 * Plays the part of an ad mediation SDK by turning slot results into events. Rewarded and
 * interstitial ads have a slot per format, taken on Show, while the banner has a slot that
 * displaying does not take. Opened ads and displayed banners also report an impression unless
 * sendsImpressionData is off, and one counter numbers them all.
 */
#include "standins/ads/networks/mediation_sdk.hpp"

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "standins/ads/ad_screen.hpp"

namespace standins {
namespace {

using engine::Workers;
using namespace quillora::ads;

// Must differ from every Format value, or the banner would share its loaded state with a
// full-screen ad.
constexpr int BANNER_SLOT = -1;
constexpr int NO_FILL_CODE = 509;
constexpr int SHOW_FAILED_CODE = 510;
constexpr double REVENUE = 0.002;

} // namespace

void MediationSdk::Init(const std::string& key) {
    appKey = key;
    // The task holds this, so the object must still exist when it runs.
    Workers::PostToMain([this] {
        InitializationCompleted.Raise();
        SegmentReceived.Raise("everyone");
    });
}

void MediationSdk::LaunchTestSuite() {
    engine::Log::Info("The stand-in mediation SDK was asked for its test suite.");
}

MediationAdEvents& MediationSdk::EventsOf(Format format) {
    return format == Format::Rewarded ? rewarded : interstitial;
}

void MediationSdk::Load(Format format) {
    Load(static_cast<int>(format), EventsOf(format));
}

void MediationSdk::Load(int slot, MediationAdEvents& events) {
    LoadSlot(slot, [&events](bool filled) {
        filled ? events.Loaded.Raise() : events.LoadFailed.Raise({NO_FILL_CODE, "No ads to show"});
    });
}

void MediationSdk::Show(Format format, const std::string& placement) {
    const bool isRewarded = format == Format::Rewarded;
    MediationAdEvents& events = EventsOf(format);
    // Copies placement, since the caller's string may be gone by the time the ad opens.
    const auto onOpened = [this, &events, isRewarded, placement] {
        events.Opened.Raise();
        if (!isRewarded) {
            InterstitialShowSucceeded.Raise();
        }
        ReportImpression(isRewarded ? "rewarded_video" : "interstitial", placement);
    };
    const auto onClosed = [this, &events, isRewarded](bool watched) {
        if (isRewarded && watched) {
            RewardGranted.Raise();
        }
        events.Closed.Raise();
    };
    const auto onFailed = [&events] { events.ShowFailed.Raise({SHOW_FAILED_CODE, "The ad could not be shown"}); };
    Present(
        TakeSlot(static_cast<int>(format)),
        {.screen = {.rewarded = isRewarded, .onClicked = [&events] { events.Clicked.Raise(); }, .onClosed = onClosed},
         .onOpened = onOpened,
         .onFailed = onFailed});
}

void MediationSdk::ReportImpression(std::string_view adUnit, const std::string& placement) {
    // The counter moves only for impressions that are sent: the first is auction-1, and turning
    // the flag off leaves no gap in the numbers.
    if (sendsImpressionData) {
        ImpressionDataReady.Raise({.auctionId = fmt::format("auction-{}", ++_impressions),
                                   .adUnit = std::string(adUnit),
                                   .adNetwork = "stand-in",
                                   .placement = placement,
                                   .instanceId = "1",
                                   .instanceName = "Default",
                                   .revenue = REVENUE});
    }
}

void MediationSdk::LoadBanner(MediationBannerSize /*size*/, MediationBannerPosition position) {
    _bannerAtTop = position == MediationBannerPosition::Top;
    Load(BANNER_SLOT, banner);
}

void MediationSdk::DisplayBanner() {
    // The slot is checked but not taken, so a hidden banner can be displayed again without another
    // load.
    if (IsSlotLoaded(BANNER_SLOT) && !_banner) {
        _banner = AdScreen::ShowBanner(_bannerAtTop, [this] { banner.Clicked.Raise(); });
        Workers::PostToMain([this] { ReportImpression(MediationImpression::BANNER_UNIT, "DefaultBanner"); });
    }
}

void MediationSdk::HideBanner() {
    if (_banner) {
        // The reference is not cleared here: DisplayBanner counts on it testing false once its
        // node is destroyed.
        _banner->Destroy();
    }
}

} // namespace standins
