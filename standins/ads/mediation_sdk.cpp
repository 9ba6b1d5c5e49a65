/*
 * Plays the part of a mediation SDK by raising its events after short waits, with outcomes set by
 * the two conduct fields. A load waits, marks its format as ready and raises an event; a show uses
 * up that mark, then opens the ad screen in a posted task and reports the impression. Banners
 * share the loading path but lie over the running game. Posted tasks and waiting routines point
 * into this object, so it has to outlive them.
 */
#include "standins/ads/mediation_sdk.hpp"

#include "engine/core/log.hpp"
#include "engine/core/workers.hpp"
#include "standins/ads/ad_screen.hpp"

namespace standins {
namespace {

using engine::Workers;
using namespace quillora::ads;

constexpr engine::Seconds LOAD_TIME = 0.4F;
constexpr int NO_FILL_CODE = 509;
constexpr int SHOW_FAILED_CODE = 510;
constexpr double REVENUE = 0.002;

} // namespace

void MediationSdk::Init(const std::string& key) {
    appKey = key;
    // Posted, so a caller that subscribes right after Init still hears both events.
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
    engine::StartAsync(FinishLoading(&EventsOf(format), &_ready.at(static_cast<std::size_t>(format))));
}

engine::Routine MediationSdk::FinishLoading(MediationAdEvents* events, bool* ready) {
    co_await engine::WaitRealSeconds(LOAD_TIME);
    // Read after the wait, so a change made meanwhile still counts. A stalled load raises nothing,
    // and a failed one leaves an ad that was loaded before ready.
    if (loads == Conduct::Succeed) {
        *ready = true;
        events->Loaded.Raise();
    } else if (loads == Conduct::Fail) {
        events->LoadFailed.Raise({NO_FILL_CODE, "No ads to show"});
    }
}

void MediationSdk::Show(Format format, const std::string& placement) {
    // Taken at once and not in the task, so a second Show straight after the first finds no ad and
    // fails. The ad is used up even if the show then fails.
    const bool wasReady = std::exchange(_ready.at(static_cast<std::size_t>(format)), false);
    Workers::PostToMain([this, format, placement, wasReady] {
        if (!wasReady || shows == Conduct::Fail) {
            EventsOf(format).ShowFailed.Raise({SHOW_FAILED_CODE, "The ad could not be shown"});
        } else if (shows == Conduct::Succeed) {
            Open(format, placement);
        }
    });
}

void MediationSdk::Open(Format format, const std::string& placement) {
    const bool isRewarded = format == Format::Rewarded;
    MediationAdEvents& events = EventsOf(format);
    const auto onClosed = [this, &events, isRewarded](bool watched) {
        if (isRewarded && watched) {
            // Raised before Closed, so that a handler of Closed can already know of the reward.
            // The screen is skippable by default, and an early close earns nothing.
            RewardGranted.Raise();
        }
        events.Closed.Raise();
    };
    AdScreen::Show({.rewarded = isRewarded, .onClicked = [&events] { events.Clicked.Raise(); }, .onClosed = onClosed});
    events.Opened.Raise();
    if (!isRewarded) {
        InterstitialShowSucceeded.Raise();
    }
    ReportImpression(isRewarded ? "rewarded_video" : "interstitial", placement);
}

void MediationSdk::ReportImpression(std::string_view adUnit, const std::string& placement) {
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
    engine::StartAsync(FinishLoading(&banner, &_bannerReady));
}

void MediationSdk::DisplayBanner() {
    // The ready mark is not used up, so a hidden banner can be displayed again without a new load.
    if (_bannerReady && !_banner) {
        _banner = AdScreen::ShowBanner(_bannerAtTop, [this] { banner.Clicked.Raise(); });
        Workers::PostToMain([this] { ReportImpression(MediationImpression::BANNER_UNIT, "DefaultBanner"); });
    }
}

void MediationSdk::HideBanner() {
    if (_banner) {
        _banner->Destroy();
    }
}

} // namespace standins
