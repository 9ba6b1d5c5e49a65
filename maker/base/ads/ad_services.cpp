/*
 * Runs the ad services as a state machine that Update steps once per frame. Init enters the
 * loading state, and Update calls ReadAppConfig once privacy, configuration and blockers allow it,
 * which fills the shared tables and enables shows. ShowAd tries the candidates of a location in
 * order; unless the show belongs to an in-game unit, its service and callback are stored and the
 * state becomes STATE_SHOWING_AD. Update ends that show when the service leaves its own showing
 * state or the watch runs out, and the callback gets the outcome.
 */
#include "maker/base/ads/ad_services.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/log.hpp"
#include "maker/base/ads/mediation/ad_tables.hpp"
#include "maker/base/ads/mediation/location_selector.hpp"
#include "maker/base/ads/test_ads/test_ads_controller.hpp"
#include "maker/base/ads/test_ads/test_ads_wrapper.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/subscription/subscription_facade.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

using engine::Log;

// The pacing until the configuration has been read.
constexpr int DEFAULT_NEXT_AD_DELAY = 90;
constexpr int DEFAULT_FORCED_LOCATION_DELAY = 600;
constexpr double SHOW_WATCHDOG = 60;

int state = AdServices::STATE_DISABLED;
LocationSelector selector;

/// Never freed: the services are tracked objects, which must not die among the other statics.
AdTables& Tables() {
    static auto* tables = new AdTables;
    return *tables;
}

// The branch-end location starts with a full wait. With first_ad_delay 120 and
// forced_video_ad_interval 600, an ad there has to outlast both timeouts, so 600 seconds, while
// other forced ads wait 120.
void ReadPacing(const AppConfigSettings& settings) {
    AdServices::forced_ads_timeout = settings.first_ad_delay;
    AdServices::next_ad_delay = settings.next_ad_delay;
    AdServices::forced_location_delay = settings.forced_video_ad_interval;
    AdServices::forced_location_branch_end_timeout = settings.forced_video_ad_interval;
}

bool MayReadAppConfig() {
    // STATE_LOADING_CONFIG counts as settled by itself; when waiting for privacy settings, the
    // lock must be off and the settings collected.
    const bool privacy_settled =
        state == AdServices::STATE_LOADING_CONFIG ||
        (!PrivacySettings::is_privacy_init_locked && PrivacySettings::is_privacy_settings_collected);
    return privacy_settled && AppConfig::State() == AppConfig::STATE_READY && !AdServices::IsAnyBlockerBlocking();
}

// Counts the unit's timeout down and acts once it has run out. A load still under way by then is
// given up with SetEmpty; a new one starts in a later frame at the earliest, since a call takes
// only one of the two branches.
void Preload(AdData& unit, double step) {
    if (unit.state == AdData::STATE_LOADED) {
        return;
    }
    unit.preload_timeout -= step;
    if (unit.preload_timeout > 0) {
        return;
    }
    if (unit.state == AdData::STATE_LOADING) {
        unit.SetEmpty();
    } else if (unit.CanLoadAd()) {
        try {
            unit.ad_service->LoadAd(unit, AdServices::ad_load_preferences);
        } catch (const std::exception& error) {
            Log::Info("Failed to load ad from ad service ID: {} with error: {}", unit.ad_service->title, error.what());
        }
    }
}

bool TryShow(AdLocation& location, const AdShowParameters& parameters) {
    AdData& unit = *location.ad;
    AdService& service = *unit.ad_service;
    // Several locations can share a unit, so it is told which of them this show is for before the
    // service gets it.
    unit.UpdateAdLocation(location);
    try {
        return parameters.in_game_ad_unit ? service.ShowInGameAd(unit, parameters) : service.ShowAd(unit);
    } catch (const std::exception& error) {
        Log::Info("Failed to show ad from ad service ID: {} with error: {}", service.title, error.what());
        return false;
    }
}

// Runs after the service has accepted the show. Service and callback are in place before SetState
// raises its event, and Update needs active_service in STATE_SHOWING_AD.
void BeginShow(const AdLocation& location, OnAdFinished callback) {
    AdServices::active_service = location.ad->ad_service;
    Log::Info("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", AdServices::active_service->service_id,
              TrueOrFalse(PrivacySettings::age_over_kids_protection_limit),
              TrueOrFalse(PrivacySettings::consent_to_collect_data));
    if (location.keyword == AdLocation::KEYWORD_BRANCH_END) {
        AdServices::ResetForcedLocationBranchEndTimeout();
    }
    AdServices::m_onAdFinishedCallback = std::move(callback);
    AdServices::SetState(AdServices::STATE_SHOWING_AD);
}

// The outcome is stored first, because the callback is given ad_completed. The state is still
// STATE_SHOWING_AD while the callback runs, so a ShowAd from inside it returns false. The wait for
// the next forced ad is wound up after any show that ends here, forced or not.
void EndShow(bool completed) {
    AdServices::ad_completed = completed;
    AdServices::ResetForcedAdTimeout();
    AdServices::InvokeAdFinishedCallback();
    AdServices::SetState(AdServices::STATE_ENABLED);
}

/// Arms on the first frame of a show, and ends a show that outlives it as not completed.
void WatchShow(double step) {
    // A timer at 0 means that the show is not watched yet. With steps of 0.5 seconds, the first
    // frame sets 60 and the 120th frame after it reaches 0 and ends the show.
    if (AdServices::adShowingStateTimer <= 0) {
        AdServices::adShowingStateTimer = SHOW_WATCHDOG;
    } else if ((AdServices::adShowingStateTimer -= step) <= 0) {
        EndShow(false);
    }
}

std::string_view LoadMark(const AdData& unit) {
    switch (unit.state) {
    case AdData::STATE_LOADING: return "?";
    case AdData::STATE_LOADED: return "<color=green>+</color>";
    default: return "<color=red>-</color>";
    }
}

} // namespace

// The order of the steps matters: AttachUnits can match the units from AddLocations only to
// services that StartNetworks has started, and it drops the rest.
void AdServices::ReadAppConfig() {
    AdServices::ad_services_initialized = true;
    Log::Info("Initializing AdServices with age over {}, age {}, data {}",
              TrueOrFalse(PrivacySettings::age_over_kids_protection_limit), PrivacySettings::user_age,
              TrueOrFalse(PrivacySettings::consent_to_collect_data));
    if (!AppConfig::settings->ads_enabled) {
        return AdServices::SetState(AdServices::STATE_DISABLED);
    }
    selector.ReadPriorities(AppConfig::settings->ad_priorities);
    AdTables::StartNetworks();
    Tables().AddLocations();
    AdTables::AttachUnits();
    ReadPacing(*AppConfig::settings);
    // Tested before the no-fill ads go in, since their units would make unique_ads non-empty even
    // when no network serves anything.
    if (AdServices::unique_ads.empty() || state == AdServices::STATE_DISABLED) {
        return AdServices::SetState(AdServices::STATE_DISABLED);
    }
    AddNoFillAds();
    Log::Info("AdServices.ReadAppConfig 3");
    AdServices::SetState(AdServices::STATE_ENABLED);
}

bool AdServices::IsAnyBlockerBlocking() {
    return std::ranges::any_of(initBlockers, &IAdServiceInitBlocker::ShouldBlock);
}

void AdServices::InvokeAdFinishedCallback() {
    adShowingStateTimer = 0;
    try {
        // A throw from the callback stops here, so that active_service is still cleared and
        // EndShow still restores the state. Clearing comes last, which leaves the service readable
        // to the callback.
        engine::CallOnce(m_onAdFinishedCallback, ad_completed);
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    active_service = nullptr;
}

void AdServices::HandleAudio() {
    const AdService* service = active_service;
    // active_service stays set until the callback has run, so the service's own state decides
    // whether the ad is still up. In-game shows never set active_service and do not mute the game
    // here.
    engine::Audio::SetListenerVolume(service && service->state == AdService::STATE_SHOWING_AD ? 0 : 1);
}

void AdServices::AddNoFillAds() {
    Tables().AddNoFillAds();
}

std::vector<AdLocation*> AdServices::SelectLocations(std::string_view keyword) {
    return selector.SelectLocations(keyword);
}

void AdServices::CheckIfLocationIsCorrect(std::string_view keyword) {
    LocationSelector::CheckIfLocationIsCorrect(keyword);
}

void AdServices::Register(std::unique_ptr<AdService> service) {
    unintialized_ad_services.push_back(&Tables().Keep(std::move(service)));
}

void AdServices::AddInitBlocker(const IAdServiceInitBlocker& blocker) {
    initBlockers.push_back(&blocker);
}

void AdServices::Init() {
    forced_ads_timeout = 0;
    forced_location_branch_end_timeout = 0;
    next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay = DEFAULT_FORCED_LOCATION_DELAY;
    // A wait for privacy settings must survive Init: MayReadAppConfig would take
    // STATE_LOADING_CONFIG as settled and let the networks start too early.
    if (state != STATE_WAITING_FOR_PRIVACY_SETTINGS) {
        SetState(STATE_LOADING_CONFIG);
    }
}

void AdServices::Update() {
    const double step = TimeUtils::capped_unscaled_delta_time();
    forced_ads_timeout -= step;
    forced_location_branch_end_timeout -= step;
    HandleAudio();
    if (state != STATE_DISABLED && state != STATE_LOADING_CONFIG) {
        std::ranges::for_each(ad_services, &AdService::Update);
    }
    if (state == STATE_SHOWING_AD) {
        WatchShow(step);
    } else {
        adShowingStateTimer = 0;
    }
    // Switched off or restarted during a show: its caller still waits, and an earlier show's outcome is not this one's.
    if (state != STATE_SHOWING_AD && m_onAdFinishedCallback) {
        ad_completed = false;
        InvokeAdFinishedCallback();
    }
    // The state is read afresh, because WatchShow may just have ended the show and cleared
    // active_service, which the STATE_SHOWING_AD case dereferences.
    switch (state) {
    case STATE_LOADING_CONFIG:
    case STATE_WAITING_FOR_PRIVACY_SETTINGS:
        if (MayReadAppConfig()) {
            ReadAppConfig();
        }
        break;
    case STATE_ENABLED:
        for (AdData* unit : unique_ads) {
            Preload(*unit, step);
        }
        break;
    case STATE_SHOWING_AD:
        if (active_service->state != AdService::STATE_SHOWING_AD) {
            EndShow(active_service->ad_completed);
        }
        break;
    default: break;
    }
}

void AdServices::OnApllicationPause(bool paused) {
    for (AdService* service : ad_services) {
        service->OnApplicationPause(paused);
    }
}

int AdServices::State() {
    return state;
}

void AdServices::SetState(int value) {
    // The new value is in place before the event, so a listener that asks State sees it. Setting
    // the same value again raises nothing.
    if (std::exchange(state, value) != value) {
        OnStateChange.Raise(value);
    }
}

bool AdServices::RewardedAdsEnabled() {
    const bool config_allows = !AppConfig::settings || AppConfig::settings->rewarded_ads_enabled;
    const bool club_allows = !SubscriptionFacade::IsSubscriptionEnabled() || SubscriptionFacade::RewardedAdsEnabled();
    return state != STATE_DISABLED && config_allows && club_allows;
}

bool AdServices::CanShowAd(AdLocationKeyword location, bool skipNoFill) {
    const std::string_view keyword = location.getKeyword();
    if (state != STATE_ENABLED || (AdLocation::IsLocationForced(keyword) && !CanShowForcedAd(keyword))) {
        return false;
    }
    if (LocationSelector::HasCandidate(keyword, skipNoFill)) {
        return true;
    }
    CheckIfLocationIsCorrect(keyword);
    return false;
}

bool AdServices::CanShowForcedAd(std::string_view keyword) {
    // Strictly below 0: a timeout of exactly 0 still blocks. With forced_ads_timeout at -1 and the
    // branch-end timeout at 200, a branch-end ad is held back while other forced keywords may
    // show.
    const bool own_wait_over =
        keyword != AdLocation::KEYWORD_BRANCH_END.keyword || forced_location_branch_end_timeout < 0;
    return AdLocation::IsLocationForced(keyword) && forced_ads_timeout < 0 && own_wait_over;
}

void AdServices::ResetForcedAdTimeout() {
    // With next_ad_delay at 90, a timeout of -5 becomes 90 and one of 300 stays 300.
    forced_ads_timeout = std::max<double>(forced_ads_timeout, next_ad_delay);
}

void AdServices::ResetForcedLocationBranchEndTimeout() {
    forced_location_branch_end_timeout = std::max<double>(forced_location_branch_end_timeout, forced_location_delay);
}

bool AdServices::ShowAd(AdLocationKeyword location, engine::Owner owner, OnAdFinished onAdFinishedCallback) {
    return ShowAd(location, engine::WhileAlive(owner, std::move(onAdFinishedCallback)));
}

// Goes through the candidates until one service accepts. No-fill locations count as candidates
// here. Selecting may use up a network's turn in ad_priorities even if no show starts afterwards.
bool AdServices::ShowAd(AdLocationKeyword location, OnAdFinished onAdFinishedCallback,
                        const AdShowParameters& parameters) {
    if (!CanShowAd(location, false)) {
        return false;
    }
    for (AdLocation* candidate : SelectLocations(location.getKeyword())) {
        if (TryShow(*candidate, parameters)) {
            // A surface follows its own show, while the game goes on.
            if (!parameters.in_game_ad_unit) {
                BeginShow(*candidate, std::move(onAdFinishedCallback));
            }
            return true;
        }
    }
    return false;
}

void AdServices::HidePanelAd(bool show_animation) {
    for (AdService* service : ad_services) {
        service->HidePanelAd(show_animation);
    }
}

void AdServices::HideBannerAd() {
    std::ranges::for_each(ad_services, &AdService::HideBannerAd);
}

void AdServices::SetPanelAdOffset(AdOffset offset) {
    panel_offset = offset;
}

AdOffset AdServices::GetPanelAdOffset() {
    return panel_offset;
}

void AdServices::SetAdLoadPreferences(AdPreferences preferences) {
    ad_load_preferences = preferences;
}

void AdServices::AddInGameAdUnit(InGameAdUnit& unit) {
    // Adding a listed unit again changes nothing and raises no event; removal likewise raises one
    // only for a unit that was listed.
    if (std::ranges::count(in_game_ad_units, &unit) == 0) {
        in_game_ad_units.push_back(&unit);
        OnAddInGameAdUnit.Raise(unit);
    }
}

void AdServices::RemoveInGameAdUnit(InGameAdUnit& unit) {
    if (std::erase(in_game_ad_units, &unit) > 0) {
        OnRemoveInGameAdUnit.Raise(unit);
    }
}

const std::vector<InGameAdUnit*>& AdServices::GetInGameAdUnits() {
    return in_game_ad_units;
}

void AdServices::SetupTestAds() {
    TestAdsController* controller = TestAdsController::instance.Get();
    if (!controller || FindAdService(ad_services, AdService::SERVICE_TEST_ADS)) {
        return;
    }
    AdService& network = Tables().Keep(std::make_unique<TestAdsWrapper>(*controller));
    network.Init();
    ad_services.push_back(&network);
    Tables().ServeOnlyFrom(network);
}

std::string AdServices::GetAdsLog() {
    return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES.keyword) +
           GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER.keyword);
}

std::string AdServices::GetAdsLogForLocation(std::string_view keyword) {
    std::string log;
    for (const AdLocation* location : ad_locations) {
        // A unit shared by several locations of the keyword gives a row for each. Its service can
        // be read directly, as units without one have been dropped from the tables.
        if (location->keyword.getKeyword() == keyword) {
            const AdData& unit = *location->ad;
            log += fmt::format("{}: {} {} (<b>{}</b>)\n", keyword, unit.ad_service->title, unit.type, LoadMark(unit));
        }
    }
    return log;
}

} // namespace quillora
