/*
 * Imitates an ad network: a load is a success reported after a delay, and a show is handed to the
 * controller. A panel appears at once, while a full-screen ad is only requested in `ShowAd` and
 * put up by a later `Update`, when the location is known or the tries run out. The tester's choice
 * returns through the callback that `Init` registers, so `Init` has to run before a show.
 */
#include "maker/base/ads/test_ads/test_ads_wrapper.hpp"

#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/test_ads/test_ads_controller.hpp"

namespace quillora {
namespace {

constexpr int MAX_TRIES = 6;

} // namespace

TestAdsWrapper::TestAdsWrapper(TestAdsController& controller) : AdService(SERVICE_TEST_ADS), _controller(controller) {
    title = "Test ads";
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    // The keys stay empty, and every maximum is unlimited by default.
    return {.ad_network_id = SERVICE_TEST_ADS,
            .keyword = "testads",
            .title = "Test Ads",
            .settings = AppConfigAdNetworkSettings{.enabled = true, .test_mode = 0, .allow_no_comp = true}};
}

void TestAdsWrapper::Init() {
    _controller->SetCloseCallback([this](bool completed) { EventAdClosed(completed); });
    state = STATE_ENABLED;
    for (int* max : {&max_interstitial_attempts, &max_interstitial_video_attempts, &max_rewarded_video_attempts,
                     &max_panel_attempts, &max_banner_attempts, &max_in_game_attempts}) {
        *max = -1;
    }
    test_mode = false;
}

bool TestAdsWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) {
    // A unit in any other state is left untouched, and no load is scheduled for it.
    if (ad.state != AdData::STATE_EMPTY) {
        return false;
    }
    ad.SetStartedLoading();
    if (!AdData::IsFullScreenType(ad.type) && ad.type != AdData::TYPE_PANEL) {
        return false;
    }
    // The unit outlives the service, as mediation never frees one.
    InvokeAfter(
        [this, unit = &ad] {
            // The type is read when the delay ends, not when the load starts.
            SetAdLoaded(ANY_KEY, unit->type);
            TrackAdLoad(*unit);
        },
        RandomLoadTime());
    return true;
}

void TestAdsWrapper::InvokeAfter(std::function<void()> action, engine::Seconds seconds) {
    engine::StartAsync(this, RunAfter(std::move(action), seconds));
}

// `action` is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle.
engine::Routine TestAdsWrapper::RunAfter(std::function<void()> action, engine::Seconds seconds) {
    co_await engine::WaitRealSeconds(seconds);
    action();
}

void TestAdsWrapper::HidePanelAd(bool /*show_animation*/) {
    if (_controller) {
        _controller->HidePanelAd();
    }
}

bool TestAdsWrapper::ShowAd(AdData& ad) {
    AdService::ShowAd(ad);
    if (ad.type == AdData::TYPE_PANEL) {
        _controller->ShowPanelAd();
        return true;
    }
    if (!AdData::IsFullScreenType(ad.type)) {
        return false;
    }
    state = STATE_SHOWING_AD;
    try_show_ad = true;
    // Without this reset, tries counted for an earlier ad would shorten the wait for this one.
    tries_counter = 0;
    ad.SetEmpty();
    UpdateSessionAdStats(EVENT_SHOW, ad.type);
    return true;
}

void TestAdsWrapper::Update() {
    if (try_show_ad) {
        TryShowAd();
    }
}

// Five updates without a location only raise the counter to 5; the sixth makes it 6 and shows
// "undefined" names. The request is cleared on either path, so the overlay is asked for once per
// show.
void TestAdsWrapper::TryShowAd() {
    if (location_showing) {
        try_show_ad = false;
        _controller->ShowAd(location_showing->ad->type, location_showing->keyword.getKeyword());
    } else if (++tries_counter >= MAX_TRIES) {
        try_show_ad = false;
        _controller->ShowAd("undefined", "undefined");
    }
}

} // namespace quillora
