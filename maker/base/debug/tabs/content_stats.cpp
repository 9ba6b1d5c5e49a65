/*
 * Fills a debug page with ad figures read from the static fields of AdServices. One table ties
 * each label to its title and to the function that reads its figure; the constructor makes the
 * labels from it, and OnUpdate rewrites their text from it each frame while ads are enabled. The
 * timer button writes into the same statics, so its effect on the timeouts shows up in the rows.
 */
#include "maker/base/debug/tabs/content_stats.hpp"

#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/system/short_number.hpp"

namespace quillora::debug {
namespace {

constexpr int SHORT_DELAY = 1;
// Goes into both timeouts. The title of the button's section names the same five seconds, so the
// two have to change together.
constexpr double SHORT_TIMEOUT = 5;

std::string Timeout(double seconds) {
    if (seconds <= 0) {
        return "Ready To Show";
    }
    const std::string number = ShortNumber(seconds);
    // Drops the zero before the point: 0.25 becomes ".25", while 12.5 stays "12.5".
    return number.starts_with('0') ? number.substr(1) : number;
}

// The member pointer names a label without needing a tab, so one constant table serves the
// constructor and OnUpdate alike. The function reads its figure when called, so no value is cached
// here.
struct StatLine {
    engine::Ref<engine::ui::Text> ContentStats::*text;
    std::string_view title;
    std::string (*value)();
};

constexpr StatLine LINES[] = {
    {&ContentStats::text_forced_ads_timeout,
     "Forced Ads Timeout: ", [] { return Timeout(AdServices::forced_ads_timeout); }},
    {&ContentStats::text_forced_ads_branch_end_timeout,
     "Forced Ads Branch End Timeout: ", [] { return Timeout(AdServices::forced_location_branch_end_timeout); }},
    {&ContentStats::text_interstitial_show_counter,
     "Interstitials Shown: ", [] { return std::to_string(AdServices::interstitials_shown); }},
    {&ContentStats::text_interstitial_video_show_counter,
     "Interstitial Videos Shown: ", [] { return std::to_string(AdServices::interstitial_videos_shown); }},
    {&ContentStats::text_rewarded_show_counter,
     "Rewarded Videos Shown: ", [] { return std::to_string(AdServices::rewarded_videos_shown); }},
    {&ContentStats::text_total_ads_shown_counter,
     "Total Ads Shown: ", [] { return std::to_string(AdServices::total_shown); }}};

constexpr std::string_view NOT_INITIALIZED = "AdServices Not Initialized";

} // namespace

ContentStats::ContentStats() {
    scroll_rect = tab::AddList(tab::AddPage(GetNode(), "Stats"), "StatsScroll");
    engine::ui::Parent page = scroll_rect->Content();
    auto& figures = tab::AddSection(page, "Ads in this run");
    for (const StatLine& line : LINES) {
        this->*line.text = tab::AddLabel(figures, "Stat", fmt::format("{}{}", line.title, NOT_INITIALIZED));
    }
    auto& controls = tab::AddControlRow(tab::AddSection(page, "Test ads, the first in five seconds"));
    auto& timerButton = tab::AddButton(controls, "ShortenTimers", "Shorten Timers", 300);
    timerButton.Clicked.Subscribe(this, &ContentStats::SetInterstitialTimer);
    shortened_timers_text = timerButton.Label();
}

void ContentStats::SetInterstitialTimer() {
    shortened_timers = !shortened_timers;
    shortened_timers_text->SetText(shortened_timers ? "Restore Timers" : "Shorten Timers");
    if (!shortened_timers) {
        // This leaves STATE_ENABLED, so OnUpdate stops and the rows keep their last figures until
        // ads are enabled again.
        AdServices::SetState(AdServices::STATE_LOADING_CONFIG);
        return;
    }
    AdServices::next_ad_delay = SHORT_DELAY;
    AdServices::forced_location_delay = SHORT_DELAY;
    AdServices::forced_ads_timeout = SHORT_TIMEOUT;
    AdServices::forced_location_branch_end_timeout = SHORT_TIMEOUT;
    AdServices::SetupTestAds();
}

void ContentStats::OnUpdate() {
    // Until both states hold the labels are left alone, so at first they show the NOT_INITIALIZED
    // text from the constructor.
    if (AppConfig::State() != AppConfig::STATE_READY || AdServices::State() != AdServices::STATE_ENABLED) {
        return;
    }
    for (const StatLine& line : LINES) {
        (this->*line.text)->SetText(fmt::format("{}{}", line.title, line.value()));
    }
}

void ContentStats::OnActivate() {
    scroll_rect->SetNormalizedPosition(engine::ui::Horizontal, 0);
}

} // namespace quillora::debug
