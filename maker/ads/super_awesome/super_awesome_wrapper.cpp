/*
 * Serves interstitials and rewarded videos through the SDK. `SetData` must run before `Init`,
 * which starts the SDK only if an app key was stored. `LoadAd` and `ShowAd` turn a unit into one
 * placement id and call the SDK; the outcome arrives later through the callbacks that `SetUp`
 * installs, and both callbacks lead to `OnEvent`. Two fields link these steps: `state`, by which
 * `OnEvent` drops events that make sense only during a show, and `_completed`, which is set as the
 * show goes on and read when it closes.
 */
#include "maker/ads/super_awesome/super_awesome_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "maker/ads/ad_network_self_test.hpp"
#include "maker/ads/estimated_impression.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/ads/reporting/analytics_helper.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <algorithm>

namespace quillora::ads {
namespace {

using enum SuperAwesomeFormat;
using enum SuperAwesomeEvent;
using CloseButton = SuperAwesomeSetup::CloseButton;

struct HandledEvent {
    SuperAwesomeEvent event;
    std::string_view words;
    // Such an event is dropped unless `ShowAd` has put the service in `STATE_SHOWING_AD`, so a
    // stray close or failure can't end a show that isn't running.
    bool onlyWhileShowing = false;
};

// The events that `OnEvent` acts on, with their words for the log. `Paused` and `Playing` have no
// entry, so they are dropped before anything is logged. An event added to the switch in `OnEvent`
// needs an entry here too, or its case is never reached.
constexpr HandledEvent HANDLED_EVENTS[] = {
    {Loaded, "loaded"},
    {Empty, "empty"},
    {FailedToLoad, "failed to load"},
    {AlreadyLoaded, "already loaded"},
    {Shown, "shown"},
    {FailedToShow, "failed to show", true},
    {Clicked, "clicked"},
    {Ended, "ended", true},
    {Closed, "closed", true},
};

void DebugLog(const std::string& line) {
    SDKDebug::Log(ServiceName::SuperAwesome, line);
}

std::string_view TypeOf(SuperAwesomeFormat format) {
    return format == Video ? AdData::TYPE_VIDEO : AdData::TYPE_INTERSTITIAL;
}

/// The heads of a format's log lines.
struct LogLines {
    std::string_view load;
    std::string_view show;
    std::string_view event;
};

const LogLines& LogLinesOf(SuperAwesomeFormat format) {
    static constexpr LogLines INTERSTITIAL_LINES{
        "SuperAwesome: Load Interstitial ad with key: ", "SuperAwesome: Show Interstitial ad with key: ",
        "SuperAwesome: Event Interstitial ad"};
    static constexpr LogLines VIDEO_LINES{"SuperAwesome: Load Video ad with key: ",
                                          "SuperAwesome: Show Video ad with key: ", "SuperAwesome: Event Video ad"};
    return format == Video ? VIDEO_LINES : INTERSTITIAL_LINES;
}

// Gives nothing for a unit of any other type, which `LoadAd` and `ShowAd` then refuse.
std::optional<SuperAwesomeFormat> FormatOf(const AdData& ad) {
    if (ad.type == AdData::TYPE_VIDEO) {
        return Video;
    }
    return ad.type == AdData::TYPE_INTERSTITIAL ? std::optional(Interstitial) : std::nullopt;
}

/// Never empty.
std::vector<int> PlacementsOf(const AdData& ad) {
    std::vector<int> placements;
    // The same age flag picks the app key in `SetData`, so the placements and the key come from
    // matching sets of settings.
    const std::string& list = PrivacySettings::age_over_kids_protection_limit ? ad.key_no_comp : ad.key;
    for (const std::string& entry : engine::Split(list, ";")) {
        // An entry that isn't a number becomes placement 0 instead of being left out: "12;x;34"
        // gives 12, 0 and 34.
        placements.push_back(engine::ParseInt(entry).value_or(0));
    }
    return placements;
}

class SuperAwesomePackageVersions final : public PackageVersionsOf<SuperAwesomePackageVersions> {
public:
    static inline const std::vector<PackageVersion> packageVersions{
        {"Quillora SuperAwesome", "2.0.6", ReleaseDate{2024, 5, 2}},
        {"SuperAwesome engine plugin", "9.3.4"},
        {"SuperAwesome (Android) SDK", "9.3.2"}};
};

} // namespace

void SuperAwesomeWrapper::RegisterAdService(ISuperAwesomeSdk& sdk) {
    AdServices::Register(std::make_unique<SuperAwesomeWrapper>(sdk));
    IntegrationTest::Register("Quillora.SuperAwesomeTest",
                              [] { return std::make_unique<AdNetworkTest>("Super Awesome", SERVICE_SUPER_AWESOME); });
    PackageVersions::Register<SuperAwesomePackageVersions>();
}

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& data) {
    AdService::SetData(data);
    const AppConfigAdNetworkSettings settings = data.SettingsOrDefault();
    _appKey = PrivacySettings::age_over_kids_protection_limit ? settings.key1_no_comp : settings.key1;
}

void SuperAwesomeWrapper::Init() {
    SDKDebug::InitDebugService(ServiceName::SuperAwesome);
    DebugLog("SuperAwesome: Init");
    // Without a key the SDK is neither started nor set up, and the service isn't enabled.
    if (_appKey.empty()) {
        return;
    }
    _sdk.Init(true);
    SetUp(Interstitial, CloseButton::Plain);
    SetUp(Video, AppConfig::settings.value().super_awesome_skipable_ads ? CloseButton::WithWarning : CloseButton::None);
    // Set last, when both formats have their callbacks, because `LoadAd` goes to the SDK as soon
    // as the service is no longer disabled.
    state = STATE_ENABLED;
}

void SuperAwesomeWrapper::SetUp(Format format, CloseButton closeButton) {
    // The SDK passes only a placement and an event, so each callback captures the format it was
    // installed for.
    const auto callback = [this, format](int placement, SuperAwesomeEvent event) {
        format == Video ? RewardedVideoEvent(placement, event) : InterstitialEvent(placement, event);
    };
    _sdk.SetUp(format, {.closeButton = closeButton, .callback = engine::WhileAlive(this, callback)});
}

// An exception from the SDK or the key selection ends as a logged `false`, so callers see it as a
// load that didn't start.
bool SuperAwesomeWrapper::LoadAd(AdData& ad, const std::optional<AdPreferences>& /*ad_load_preferences*/) try {
    const std::optional<Format> format = FormatOf(ad);
    // Without an app key the SDK was never started.
    if (ad.state != AdData::STATE_EMPTY || !format || state == STATE_DISABLED) {
        return false;
    }
    const int placement = SelectKeyForLoad(ad);
    DebugLog(fmt::format("{}{}", LogLinesOf(*format).load, placement));
    _sdk.Load(*format, placement);
    // Marked only after `Load` has returned: if that call throws, the unit keeps its empty state
    // and can be tried again.
    ad.SetStartedLoading();
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("SuperAwesome: LoadAd exception: {}", error.what());
    return false;
}

bool SuperAwesomeWrapper::ShowAd(AdData& ad) try {
    AdService::ShowAd(ad);
    const std::optional<Format> format = FormatOf(ad);
    if (!format) {
        return false;
    }
    const int placement = SelectKeyForShow(ad, *format);
    // This also covers the fallback of `SelectKeyForShow`: when none of the unit's placements has
    // an ad, placement 0 is checked here before it could be played.
    if (!_sdk.HasAdAvailable(*format, placement)) {
        // `LoadAd` takes only empty units, so a unit whose ad is gone must be emptied before it
        // can load again.
        ad.SetEmpty();
        return false;
    }
    DebugLog(fmt::format("{}{}", LogLinesOf(*format).show, placement));
    _sdk.Play(*format, placement);
    // Opens the gate for the events that count only during a show. Setting it after `Play` is
    // early enough, because the SDK never calls back inside a call; if `Play` throws, the state
    // stays as it was.
    state = STATE_SHOWING_AD;
    return true;
} catch (const std::exception& error) {
    engine::Log::Info("SuperAwesome: ShowAd exception: {}", error.what());
    return false;
}

int SuperAwesomeWrapper::SelectKeyForLoad(const AdData& ad) {
    const std::vector<int> placements = PlacementsOf(ad);
    return engine::Random::Pick(placements);
}

int SuperAwesomeWrapper::SelectKeyForShow(const AdData& ad, Format format) const {
    // The load picked a placement at random and didn't store which, so the whole list is searched
    // for one that has an ad.
    for (const int placement : PlacementsOf(ad)) {
        if (_sdk.HasAdAvailable(format, placement)) {
            return placement;
        }
    }
    return 0;
}

// Ad states are changed by type under `ANY_KEY`; the placement id serves only the log line and the
// load report.
void SuperAwesomeWrapper::OnEvent(Format format, int placement, SuperAwesomeEvent event) {
    const auto* handled = std::ranges::find(HANDLED_EVENTS, event, &HandledEvent::event);
    if (handled == std::end(HANDLED_EVENTS) || (handled->onlyWhileShowing && state != STATE_SHOWING_AD)) {
        return;
    }
    DebugLog(fmt::format("{} {} with placement id: {}", LogLinesOf(format).event, handled->words, placement));
    const std::string_view type = TypeOf(format);
    switch (event) {
    case Loaded: return OnLoaded(format, placement);
    case Empty:
    case FailedToLoad:
        SetAdEmpty(ANY_KEY, type);
        return TrackQuillpulseAdLoadEvent(placement, event == Empty ? "nofill" : "failedToLoad");
    case AlreadyLoaded: return SetAdLoaded(ANY_KEY, type);
    case Shown: return OnShown(format);
    case FailedToShow: return AdCompleted(false);
    case Clicked: return TrackEvent(EVENT_CLICK, location_showing, type);
    // Only a video earns completion by playing to its end. For an interstitial the flag keeps the
    // value that `OnShown` gave it.
    case Ended: _completed = _completed || format == Video; return;
    case Closed:
        // A video that is shown and closed without `Ended` reports `false` here; one that ended
        // first reports `true`. An interstitial reports `true` once it has been shown.
        AdCompleted(_completed);
        TrackEvent(EVENT_FINISHED, location_showing, type);
        return SetAdEmpty(ANY_KEY, type);
    default: return;
    }
}

void SuperAwesomeWrapper::OnLoaded(Format format, int placement) {
    const std::string_view type = TypeOf(format);
    SetAdLoaded(ANY_KEY, type);
    TrackEvent(EVENT_LOADED, location_showing, type);
    if (format == Interstitial) {
        // The outside trackers count an interstitial of this network when it loads, our own when it is shown.
        AnalyticsHelper::TrackAdImpressions(title, EVENT_SHOW, location_showing, type, GetAdImpression(type),
                                            AnalyticsHelper::Trackers::firebase | AnalyticsHelper::Trackers::singular);
    }
    TrackQuillpulseAdLoadEvent(placement);
}

void SuperAwesomeWrapper::OnShown(Format format) {
    const std::string_view type = TypeOf(format);
    AdStarted();
    // Resets the flag for each show, so a video can't inherit the completion of the one before it,
    // while an interstitial counts as complete from the start.
    _completed = format == Interstitial;
    // The last argument is false for an interstitial, whose impression is reported by separate
    // calls, here and in `OnLoaded`.
    TrackEvent(EVENT_SHOW, location_showing, type, GetAdImpression(type), format == Video);
    if (format == Interstitial) {
        AnalyticsHelper::TrackAdImpressions(title, EVENT_SHOW, location_showing, type, GetAdImpression(type),
                                            AnalyticsHelper::Trackers::quillpulse);
    }
}

std::optional<ImpressionData> SuperAwesomeWrapper::GetAdImpression(std::string_view ad_type) const {
    return EstimatedImpression(*this, "SuperAwesome", ad_type);
}

// Finds the unit by placement id alone and reports the first match, so a placement listed in two
// units is credited to the earlier one. If no unit lists it, nothing is reported.
void SuperAwesomeWrapper::TrackQuillpulseAdLoadEvent(int placement, std::string reason) const {
    for (const AdData* ad : ads) {
        if (std::ranges::count(PlacementsOf(*ad), placement) > 0) {
            return TrackAdLoad(*ad, std::move(reason));
        }
    }
}

} // namespace quillora::ads
