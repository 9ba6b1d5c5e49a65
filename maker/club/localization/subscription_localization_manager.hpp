#pragma once

#include <string>
#include <string_view>

#include "engine/storage/json.hpp"

namespace quillora::subscription {

/// The club's texts by key. The club service picks the language; the built-in English texts fill every gap.
class SubscriptionLocalizationManager {
public:
    /// The built-in texts, whose keys are the only ones that exist.
    static constexpr const char* DEFAULTS = "config/subscription_localization_settings.json";

    static void AutoInit();
    /// `translations` is an object with a text for each key.
    static void SetUIBindings(const engine::Json& translations);
    /// The text as stored; empty for an unknown key.
    static std::string GetUIValue(std::string_view key);
};

/// The text of a key with its escapes (\n, \t, \\ and \uXXXX) resolved. A malformed escape stays as it is.
std::string Translate(std::string_view key);

} // namespace quillora::subscription
