#pragma once

#include <string_view>

namespace quillora {

/// What the ad and analytics adapters may assume about the player. Every install starts child-safe; only a consent
/// flow that announces itself before the configuration is applied can change that, and the configuration can overrule
/// it.
class PrivacySettings {
public:
    /// The saved-data keys; each holds an int, and a flag is set when its value is above 0.
    static constexpr std::string_view AGE_OVER_KIDS_PROTECTION_LIMIT_KEY = "age_over_kids_protection_limit";
    static constexpr std::string_view GAVE_CONSENT_TO_COLLECT_DATA_KEY = "gave_consent_to_collect_data";
    static constexpr std::string_view AGE_PRIVACY_KEY = "age_privacy";
    static constexpr std::string_view PRIVACY_SETTINGS_COLLECTED_KEY = "privacy_settings_collected";

    // Read these; change them through the setters.
    static inline bool age_over_kids_protection_limit = false;
    static inline bool consent_to_collect_data = false;
    static inline int user_age = 1;
    static inline bool is_privacy_settings_collected = false;
    /// Ad mediation must go on waiting for the consent flow.
    static inline bool is_privacy_init_locked = false;
    static inline bool ShowNativePrivacyPopup = false;
    /// Set once a consent flow has announced itself; the setters do nothing before.
    static inline bool allowToChangePrivacySettings = false;
    static inline bool privacySettingsInitialized = false;

    /// Reads the saved values and applies the configuration's overrides.
    static void Init();

    /// Announces a consent flow and makes ad mediation wait for it. Until then the setters do nothing.
    static void WaitForPrivacySettings(bool lockPrivacyInit, bool autoShowConsentPopup = false);
    static void UnlockPrivacyInit() { is_privacy_init_locked = false; }
    static void SetAgeOverKidsProtectionLimit(bool value);
    static void SetDataCollectionConsent(bool value);
    static void SetUserAge(int age);
    static void PrivacySettingsCollected();
};

} // namespace quillora
