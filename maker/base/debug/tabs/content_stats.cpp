#include "maker/base/debug/tabs/content_stats.hpp"

#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/system/short_number.hpp"

namespace quillora::debug {
namespace {

constexpr int SHORT_DELAY = 1;
constexpr double SHORT_TIMEOUT = 5;

std::string Timeout(double seconds) {
    if (seconds <= 0) {
        return "Ready To Show";
    }
    const std::string number = ShortNumber(seconds);
    return number.starts_with('0') ? number.substr(1) : number;
}

struct StatLine {
    std::string_view title;
    std::string (*value)();
};

constexpr StatLine LINES[] = {
    {"Forced Ads Timeout", [] { return Timeout(AdServices::forced_ads_timeout); }},
    {"Forced Ads Branch End Timeout", [] { return Timeout(AdServices::forced_location_branch_end_timeout); }},
    {"Interstitials Shown", [] { return std::to_string(AdServices::interstitials_shown); }},
    {"Interstitial Videos Shown", [] { return std::to_string(AdServices::interstitial_videos_shown); }},
    {"Rewarded Videos Shown", [] { return std::to_string(AdServices::rewarded_videos_shown); }},
    {"Total Ads Shown", [] { return std::to_string(AdServices::total_shown); }}};

} // namespace

ContentStats::ContentStats() {
    auto& page = tab::AddPage(GetNode(), "Stats");
    auto& figures = tab::AddSection(page, "Ads in this run");
    for (const StatLine& line : LINES) {
        _lines.push_back(&tab::AddLabel(figures, "Stat", fmt::format("{}: AdServices Not Initialized", line.title)));
    }
    auto& controls = tab::AddControlRow(tab::AddSection(page, "Test ads, the first in five seconds"));
    _timerButton = tab::AddButton(controls, "ShortenTimers", "Shorten Timers", 300);
    _timerButton->Clicked.Subscribe(this, &ContentStats::SetInterstitialTimer);
}

void ContentStats::SetInterstitialTimer() {
    _shortenedTimers = !_shortenedTimers;
    _timerButton->Label()->SetText(_shortenedTimers ? "Restore Timers" : "Shorten Timers");
    if (!_shortenedTimers) {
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
    if (AppConfig::State() != AppConfig::STATE_READY || AdServices::State() != AdServices::STATE_ENABLED) {
        return;
    }
    for (std::size_t index = 0; index < _lines.size(); ++index) {
        _lines[index]->SetText(fmt::format("{}: {}", LINES[index].title, LINES[index].value()));
    }
}

} // namespace quillora::debug
