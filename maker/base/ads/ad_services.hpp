#pragma once

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/ad_records.hpp"
#include "maker/base/privacy/privacy_settings.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace quillora {

class AdService;

/// Can hold back the start of the ad networks.
class IAdServiceInitBlocker {
public:
    virtual ~IAdServiceInitBlocker() = default;
    virtual bool ShouldBlock() const = 0;
};

using OnAdFinished = std::function<void(bool completed)>;

/// Ad mediation: starts the networks that the app configuration enables, keeps their units loaded, picks one for a
/// location, paces the forced ads and tells the game how a show ended. Services, units and locations live until the
/// process ends, also when they leave the tables.
class AdServices {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_LOADING_CONFIG = 1;
    static constexpr int STATE_WAITING_FOR_PRIVACY_SETTINGS = 2;
    static constexpr int STATE_ENABLED = 3;
    static constexpr int STATE_SHOWING_AD = 4;

    static inline engine::Event<int> OnStateChange;
    static inline engine::Event<InGameAdUnit&> OnAddInGameAdUnit;
    static inline engine::Event<InGameAdUnit&> OnRemoveInGameAdUnit;

    /// Every registered service, started or not.
    static inline std::vector<AdService*> unintialized_ad_services;
    /// The started services.
    static inline std::vector<AdService*> ad_services;
    static inline std::vector<AdLocation*> ad_locations;
    static inline std::vector<AdData*> unique_ads;
    static inline bool ad_services_initialized = false;
    static inline AdService* active_service = nullptr;

    // Forced-ad pacing, in seconds. The timeouts run down every frame; the delays wind them up again.
    static inline double forced_ads_timeout = 0;
    static inline double forced_location_branch_end_timeout = 0;
    static inline int next_ad_delay = 0;
    static inline int forced_location_delay = 0;

    // Shows of this run.
    static inline int interstitials_shown = 0;
    static inline int interstitial_videos_shown = 0;
    static inline int rewarded_videos_shown = 0;
    static inline int playables_shown = 0;
    static inline int in_game_ads_shown = 0;
    static inline int total_shown = 0;

    /// Adapters call it at process start.
    static void Register(std::unique_ptr<AdService> service);
    /// The blocker must live for the rest of the run.
    static void AddInitBlocker(const IAdServiceInitBlocker& blocker);
    static void Init();
    static void Update();
    static void OnApllicationPause(bool paused);

    /// The location table, in the order of the configuration.
    static const std::vector<AdLocation*>& AdLocations() { return ad_locations; }

    static int State();
    static void SetState(int state);

    /// False means that ads are off altogether.
    static bool RewardedAdsEnabled();
    /// With `skipNoFill` only a real ad counts.
    static bool CanShowAd(AdLocationKeyword location, bool skipNoFill = false);
    static bool CanShowForcedAd(std::string_view keyword);
    // Each winds its timeout up to its delay; a longer wait that is still running stays.
    static void ResetForcedAdTimeout();
    static void ResetForcedLocationBranchEndTimeout();

    /// After true, the callback runs once in a later frame, unless `owner` is gone by then. After false it never runs.
    static bool ShowAd(AdLocationKeyword location, engine::Owner owner, OnAdFinished onAdFinishedCallback);
    /// For a callback that refers to nothing that can die.
    static bool ShowAd(AdLocationKeyword location, OnAdFinished onAdFinishedCallback = {},
                       const AdShowParameters& parameters = {});
    static void HidePanelAd(bool show_animation);
    static void HideBannerAd();

    static void SetPanelAdOffset(AdOffset offset);
    static AdOffset GetPanelAdOffset();
    static void SetAdLoadPreferences(AdPreferences preferences);

    static void AddInGameAdUnit(InGameAdUnit& unit);
    static void RemoveInGameAdUnit(InGameAdUnit& unit);
    static const std::vector<InGameAdUnit*>& GetInGameAdUnits();

    // A consent flow may talk to mediation alone; see `PrivacySettings`.
    static void WaitForPrivacySettings(bool lock_privacy_init) {
        PrivacySettings::WaitForPrivacySettings(lock_privacy_init);
    }
    static void UnlockPrivacyInit() { PrivacySettings::UnlockPrivacyInit(); }
    static void SetAgeOverKidsProtectionLimit(bool value) { PrivacySettings::SetAgeOverKidsProtectionLimit(value); }
    static void SetDataCollectionConsent(bool value) { PrivacySettings::SetDataCollectionConsent(value); }
    static void SetUserAge(int age) { PrivacySettings::SetUserAge(age); }
    static void PrivacySettingsCollected() { PrivacySettings::PrivacySettingsCollected(); }
    static bool age_over_kids_protection_limit() { return PrivacySettings::age_over_kids_protection_limit; }
    static bool consent_to_collect_data() { return PrivacySettings::consent_to_collect_data; }
    static int user_age() { return PrivacySettings::user_age; }

    /// Hands every location to the test network; once per run.
    static void SetupTestAds();
    static std::string GetAdsLog();
    static std::string GetAdsLogForLocation(std::string_view keyword);
};

} // namespace quillora
