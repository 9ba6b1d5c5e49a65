/*
 * Keeps the player's age and data consent in static fields, backed by SavedData. Init loads them,
 * lets the configuration force the child-safe values and then shuts out new consent flows.
 * WaitForPrivacySettings has to come before Init to unlock the setters; from then on those for age
 * and consent save the value they are given, but change the field only when no override is in
 * force.
 */
#include "maker/base/privacy/privacy_settings.hpp"

#include "engine/core/log.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tabs/content_ads.hpp"
#include "maker/base/saved_data/saved_data.hpp"

namespace quillora {
namespace {

constexpr int CHILD_AGE = 1;

// Needs the general switch and the age switch together; without a configuration nothing is
// overridden.
bool IsAgeOverridden() {
    const auto& settings = AppConfig::settings;
    return settings && settings->override_privacy_comp && settings->override_age_settings;
}

bool IsConsentOverridden() {
    const auto& settings = AppConfig::settings;
    return settings && settings->override_privacy_comp && settings->override_data_settings;
}

void LoadFlag(std::string_view key, bool& flag) {
    // The flag's present value is the fallback, so a missing key changes nothing; a saved 1 gives
    // true, 0 or -1 gives false.
    flag = SavedData::GetInt(key, flag) > 0;
}

void RefreshAdsTab() {
    if (debug::ContentAds* tab = debug::ContentAds::Instance()) {
        tab->UpdateInfo();
    }
}

} // namespace

void PrivacySettings::Init() {
    LoadFlag(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, age_over_kids_protection_limit);
    LoadFlag(GAVE_CONSENT_TO_COLLECT_DATA_KEY, consent_to_collect_data);
    LoadFlag(PRIVACY_SETTINGS_COLLECTED_KEY, is_privacy_settings_collected);
    user_age = SavedData::GetInt(AGE_PRIVACY_KEY, user_age);

    if (IsAgeOverridden()) {
        // Only the fields change. The saved age stays, so a later start without the override gets
        // it back.
        age_over_kids_protection_limit = false;
        user_age = CHILD_AGE;
    }
    if (IsConsentOverridden()) {
        consent_to_collect_data = false;
    }
    // A child cannot consent.
    if (!age_over_kids_protection_limit && consent_to_collect_data) {
        // Cleared directly as well, because the setter does nothing unless a consent flow was
        // announced; in that case the saved consent stays as it was.
        consent_to_collect_data = false;
        SetDataCollectionConsent(false);
    }
    privacySettingsInitialized = true;
}

void PrivacySettings::WaitForPrivacySettings(bool lockPrivacyInit, bool autoShowConsentPopup) {
    // Init has already settled the values, so a late flow unlocks nothing and ad mediation is not
    // told to wait.
    if (privacySettingsInitialized) {
        return engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Failed to initialize.");
    }
    is_privacy_init_locked = lockPrivacyInit;
    allowToChangePrivacySettings = true;
    ShowNativePrivacyPopup = autoShowConsentPopup;
    AdServices::SetState(AdServices::STATE_WAITING_FOR_PRIVACY_SETTINGS);
    engine::Log::Info("PrivacySettings.WaitForPrivacySettings: Initialized successfully!");
}

void PrivacySettings::SetAgeOverKidsProtectionLimit(bool value) {
    if (!allowToChangePrivacySettings) {
        return;
    }
    if (!IsAgeOverridden()) {
        age_over_kids_protection_limit = value;
    }
    // There is nothing more to ask a child.
    if (!AppConfig::settings && !value) {
        ShowNativePrivacyPopup = false;
        is_privacy_settings_collected = true;
    }
    SavedData::SetInt(AGE_OVER_KIDS_PROTECTION_LIMIT_KEY, value);
}

void PrivacySettings::SetDataCollectionConsent(bool value) {
    if (allowToChangePrivacySettings) {
        consent_to_collect_data = IsConsentOverridden() ? consent_to_collect_data : value;
        SavedData::SetInt(GAVE_CONSENT_TO_COLLECT_DATA_KEY, value);
        RefreshAdsTab();
    }
}

void PrivacySettings::SetUserAge(int age) {
    if (allowToChangePrivacySettings) {
        // With the age overridden in Init, SetUserAge(30) leaves user_age at 1 but saves 30.
        user_age = IsAgeOverridden() ? user_age : age;
        SavedData::SetInt(AGE_PRIVACY_KEY, age);
        RefreshAdsTab();
    }
}

void PrivacySettings::PrivacySettingsCollected() {
    if (allowToChangePrivacySettings) {
        is_privacy_settings_collected = true;
        SavedData::SetInt(PRIVACY_SETTINGS_COLLECTED_KEY, 1);
    }
}

} // namespace quillora
