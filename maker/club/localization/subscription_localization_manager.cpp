#include "maker/club/localization/subscription_localization_manager.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"

namespace quillora::subscription {
namespace {

struct Tables {
    engine::Json default_translations;
    std::map<std::string, std::string, std::less<>> element_bindings;
};

Tables& AllTables() {
    static Tables tables;
    return tables;
}

/// Reads what follows a backslash; none if it is no escape.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    constexpr std::size_t HEX_DIGITS = 4;
    if (text.starts_with('u') && text.size() > HEX_DIGITS) {
        unsigned code = 0;
        const char* end = text.data() + 1 + HEX_DIGITS;
        if (std::from_chars(text.data() + 1, end, code, 16).ptr == end) {
            text.remove_prefix(1 + HEX_DIGITS);
            return code;
        }
    }
    const std::size_t letter = text.empty() ? std::string_view::npos : std::string_view("nt\\").find(text.front());
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    return U"\n\t\\"[letter];
}

} // namespace

void SubscriptionLocalizationManager::AutoInit() {
    const auto defaults = engine::Json::Parse(engine::Files::Read(engine::paths::Content(DEFAULTS)).value_or(""));
    if (!defaults) {
        engine::Log::Error("Couldn't find Subscription Localization Settings file in Resources");
        return;
    }
    AllTables().default_translations = *defaults;
    SetUIBindings(*defaults);
}

void SubscriptionLocalizationManager::SetUIBindings(const engine::Json& translations) {
    for (const auto& [key, fallback] : AllTables().default_translations.Members()) {
        const engine::Json& value = translations[key].IsNull() ? fallback : translations[key];
        if (value.IsString()) {
            AllTables().element_bindings[key] = value.AsString();
        } else {
            engine::Log::Error("Failed setting value for '{}'. Make sure it's a string.\n{}", key, value.Dump());
        }
    }
}

std::string SubscriptionLocalizationManager::GetUIValue(std::string_view key) {
    const auto found = AllTables().element_bindings.find(key);
    return found == AllTables().element_bindings.end() ? "" : found->second;
}

std::string Translate(std::string_view key) {
    const std::string stored = SubscriptionLocalizationManager::GetUIValue(key);
    std::string_view rest = stored;
    std::string result;
    for (std::size_t at = 0; (at = rest.find('\\')) != std::string_view::npos;) {
        result += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        result += engine::EncodeUtf8(std::u32string(1, TakeEscape(rest).value_or(U'\\')));
    }
    return result.append(rest);
}

} // namespace quillora::subscription
