/*
 * Answers from the app configuration whether analytics may run in the player's country.
 */
#include "maker/base/analytics/google_analytics.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/config/app_config.hpp"

#include <algorithm>

namespace quillora {

bool GoogleAnalytics::CanSendEvent() {
    const auto& settings = AppConfig::settings;
    if (!settings || settings->ga_disabled || settings->ga_disabled_countries.empty()) {
        return false;
    }
    // Both sides are lowercased: "US;De" becomes "us" and "de", so a player in "DE" is refused.
    const std::vector<std::string> disabled = engine::Split(engine::ToLower(settings->ga_disabled_countries), ";");
    return std::ranges::count(disabled, engine::ToLower(AppConfig::info->country)) == 0;
}

} // namespace quillora
