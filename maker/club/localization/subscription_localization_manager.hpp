#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.hpp"

namespace quillora::subscription {

/// Every text key of the club, in the order of the members of `Translations`. Platform variants are keys of their own.
// clang-format off
#define QUILLORA_CLUB_TEXT_KEYS(KEY)                                                                                   \
    KEY(btn_settings_v2) KEY(btn_signout_v2) KEY(btn_show_less_v2) KEY(btn_show_more_v2)                               \
    KEY(privacy_policy_and_terms_v2) KEY(faq_body_v3_ios) KEY(faq_body_v3_android) KEY(faq_body_v3_amazon)             \
    KEY(games_upper_text) KEY(games_lower_text) KEY(upcoming_games_upper_text) KEY(upcoming_games_lower_text)          \
    KEY(loading_assets_text) KEY(feedback_top_header) KEY(feedback_bot_header) KEY(feedback_body)                      \
    KEY(feedback_button) KEY(failed_loading_video) KEY(subscription_games_screen_download_btn)                         \
    KEY(subscription_games_screen_prev_btn) KEY(subscription_games_screen_next_btn)                                    \
    KEY(delete_account_popup_title) KEY(delete_account_popup_description) KEY(delete_account_popup_btn_delete)         \
    KEY(delete_account_success) KEY(delete_account_failed) KEY(user_settings_pseudo_id) KEY(user_settings_title)       \
    KEY(delete_account_button_v2) KEY(suggest_signin_popup_title) KEY(suggest_signin_popup_description)                \
    KEY(suggest_signin_popup_btn) KEY(parental_gate_top_text) KEY(parental_gate_bottom_text)                           \
    KEY(parental_gate_info_text) KEY(sign_in_title_v2) KEY(sign_in_description_v2)                                     \
    KEY(could_not_sign_in_warning_v2) KEY(accept_privacy_policy_v2) KEY(sign_in_with_provider)                         \
    KEY(sign_in_with_android) KEY(sign_in_with_ios) KEY(sign_in_with_amazon) KEY(data_collected)                       \
    KEY(fep_top_header) KEY(fep_bot_header) KEY(fep_body) KEY(fep_consent) KEY(fep_email_placeholder)                  \
    KEY(fep_success_top_header) KEY(fep_success_bot_header) KEY(btn_quillclub) KEY(btn_games) KEY(btn_quilljam)        \
    KEY(btn_profile) KEY(btn_play) KEY(btn_signin_v2) KEY(benefits_header) KEY(quillclub_tab_benefit1)                 \
    KEY(quillclub_tab_benefit2) KEY(quillclub_tab_benefit3) KEY(quillclub_tab_benefit4)                                \
    KEY(quillclub_tab_benefit5) KEY(quillclub_tab_benefit6) KEY(quillclub_tab_benefit_portrait1)                       \
    KEY(quillclub_tab_benefit_portrait2) KEY(quillclub_tab_benefit_portrait3)                                          \
    KEY(quillclub_tab_benefit_portrait4) KEY(quillclub_tab_benefit_portrait5)                                          \
    KEY(quillclub_tab_benefit_portrait6) KEY(btn_check_games) KEY(faq_header) KEY(privacy_policy_and_terms_v3)         \
    KEY(faq_body_v4_ios) KEY(faq_body_v4_android) KEY(faq_body_v4_amazon) KEY(top_games_header)                        \
    KEY(new_games_header) KEY(recommended_games_header) KEY(all_games_header) KEY(new_content_games_header)            \
    KEY(search_game_text) KEY(btn_view_more) KEY(no_results_label) KEY(no_results_lower_text)                          \
    KEY(btn_shortcut_all) KEY(btn_shortcut_top) KEY(btn_shortcut_new) KEY(btn_shortcut_recommended)                    \
    KEY(btn_download) KEY(btn_try_now) KEY(profile_tab_manage_account_button) KEY(profile_tab_sign_in_button)          \
    KEY(profile_tab_settings_header) KEY(profile_tab_settings_notifications_header)                                    \
    KEY(profile_tab_settings_sound_header) KEY(profile_tab_settings_music_header)                                      \
    KEY(profile_tab_settings_promotions_header) KEY(profile_tab_settings_promotions_text)                              \
    KEY(profile_tab_footer_privacy_policy_button) KEY(profile_tab_footer_terms_button)                                 \
    KEY(profile_tab_footer_parents_talk_button) KEY(loading_panel_retry_title)                                         \
    KEY(loading_panel_retry_description) KEY(loading_panel_retry_btn) KEY(loading_panel_loading)                       \
    KEY(passwords_do_not_match) KEY(password_change_failed) KEY(sign_in_third_party_failed)                            \
    KEY(email_is_not_valid) KEY(terms_and_conditions_not_accepted) KEY(email_already_exists)                           \
    KEY(password_is_not_valid) KEY(create_account_failed) KEY(incorrect_email_or_password)                             \
    KEY(could_not_authenticate) KEY(password_should_include_lower) KEY(password_should_include_upper)                  \
    KEY(password_should_include_digit) KEY(password_length_error) KEY(sign_in_view_header)                             \
    KEY(sign_in_view_description) KEY(sign_in_view_forgot_password_button) KEY(sign_in_view_sign_in_button)            \
    KEY(create_account_view_header) KEY(create_account_view_description) KEY(create_account_view_terms)                \
    KEY(create_account_view_email_consent) KEY(create_account_view_create_account_button)                              \
    KEY(forgot_password_popup_header) KEY(forgot_password_popup_description)                                           \
    KEY(forgot_password_popup_submit_button) KEY(forgot_password_popup_return_button)                                  \
    KEY(reset_password_popup_header) KEY(reset_password_popup_description)                                             \
    KEY(reset_password_popup_submit_button) KEY(reset_password_popup_code_header) KEY(welcome_popup_header)            \
    KEY(welcome_popup_description) KEY(welcome_popup_continue_button) KEY(welcome_popup_resend_code_button)            \
    KEY(signed_in_failed_popup_header) KEY(signed_in_failed_popup_description)                                         \
    KEY(signed_in_failed_popup_continue_button) KEY(signed_in_failed_popup_resend_code_button)                         \
    KEY(manage_account_header) KEY(manage_account_edit_button) KEY(manage_account_delete_button)                       \
    KEY(manage_account_signout_button) KEY(change_password_popup_header)                                               \
    KEY(change_password_popup_continue_button) KEY(changes_saved_popup_header) KEY(changes_saved_popup_button)         \
    KEY(delete_account_popup_header) KEY(delete_account_popup_continue_button)                                         \
    KEY(delete_account_popup_cancel_button) KEY(delete_account_password_popup_header)                                  \
    KEY(delete_account_password_popup_description) KEY(delete_account_password_popup_continue_button)                  \
    KEY(feedback_email_popup_header) KEY(feedback_email_popup_description) KEY(feedback_email_popup_toggle_text)       \
    KEY(feedback_email_popup_button) KEY(feedback_email_confirmed_popup_header)                                        \
    KEY(feedback_email_confirmed_popup_description) KEY(input_current_password) KEY(input_password)                    \
    KEY(input_confirm_password) KEY(input_new_password) KEY(input_confirm_new_password) KEY(input_email)               \
    KEY(input_email_placeholder) KEY(consent_toggle_promotions) KEY(consent_toggle_newsletter)                         \
    KEY(email_consent_popup_header) KEY(email_consent_popup_description) KEY(email_consent_popup_button)               \
    KEY(profile_user_id_popup_header) KEY(profile_user_id_popup_copy_tap)
// clang-format on

/// The club's texts, one member for each text key, named after the key. Read by member name: a member that a document
/// leaves out is absent.
struct Translations {
#define QUILLORA_CLUB_TEXT_MEMBER(key) std::optional<std::string> key;
    QUILLORA_CLUB_TEXT_KEYS(QUILLORA_CLUB_TEXT_MEMBER)
#undef QUILLORA_CLUB_TEXT_MEMBER

    /// A member by its name.
    struct Member {
        std::string_view name;
        std::optional<std::string> Translations::*text;
    };
#define QUILLORA_CLUB_TEXT_ONE(key) +1
    static constexpr std::size_t MEMBER_COUNT = 0 QUILLORA_CLUB_TEXT_KEYS(QUILLORA_CLUB_TEXT_ONE);
#undef QUILLORA_CLUB_TEXT_ONE
    static const std::array<Member, MEMBER_COUNT> MEMBERS;

    /// Why the document's member of that name could not be read as text; empty where it could or was absent.
    std::string_view Fault(std::string_view name) const;

    engine::Json ToJson() const;
    /// Reads every member that is text. One that is not is left absent and its fault kept, so that a single odd
    /// member does not cost the document its other texts.
    bool FromJson(const engine::Json& json);

private:
    std::map<std::string, std::string, std::less<>> _faults;
};

/// The members in declaration order.
inline constexpr std::array<Translations::Member, Translations::MEMBER_COUNT> Translations::MEMBERS = {{
#define QUILLORA_CLUB_TEXT_ENTRY(key) {#key, &Translations::key},
    QUILLORA_CLUB_TEXT_KEYS(QUILLORA_CLUB_TEXT_ENTRY)
#undef QUILLORA_CLUB_TEXT_ENTRY
}};

/// The built-in texts, which fill whatever a downloaded document lacks.
class SubscriptionLocalizationSettings {
public:
    /// The content folder of the defaults.
    static constexpr std::string_view RESOURCE_PATH = "SubscriptionLocalizationSettings";

    Translations default_translations;

    /// Found once; none, with an error, where there is no such file.
    static const SubscriptionLocalizationSettings* Instance();
};

/// The club's texts by key. The club service picks the language; the built-in texts fill every gap.
class SubscriptionLocalizationManager {
public:
    static void AutoInit();
    /// Stores the record as the current one, and its texts, with the defaults where it has none.
    static void SetUIBindings(const std::optional<Translations>& translations);
    /// The text as stored; empty for an unknown key.
    static std::string GetUIValue(std::string_view key);
    /// The record applied last, not merged with the defaults; none before the first.
    static inline std::optional<Translations> current_translations;

private:
    /// The text keys, taken once from the members of `Translations` in their order.
    static inline const std::vector<std::string> element_binding_keys = [] {
        std::vector<std::string> keys;
        for (const Translations::Member& member : Translations::MEMBERS) {
            keys.emplace_back(member.name);
        }
        return keys;
    }();
    static inline std::map<std::string, std::string, std::less<>> element_bindings;
};

/// The text with its escapes (\n, \t, \\ and \uXXXX) resolved. A malformed escape stays as it is.
std::string Unescape(std::string_view text);

/// A text for code that builds its own: the current record's member of that name, as stored. Where the record
/// lacks it (a document need not carry every text) the stored text of the key stands in, which is the built-in one, so
/// no screen goes blank for a text the service left out. Empty for an unknown key.
std::string Translate(std::string_view key);

} // namespace quillora::subscription
