#include "maker/club/localization/subscription_localization_manager.hpp"

#include <charconv>

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"
#include "maker/club/media/media_paths.hpp"

namespace quillora::subscription {
namespace {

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

std::optional<std::string> Translations::Member(std::string_view key, std::string* error) const {
    const engine::Json& member = _members[key];
    if (member.IsNull()) {
        return std::nullopt;
    }
    if (!member.IsString()) {
        if (error) {
            *error = member.Dump();
        }
        return std::nullopt;
    }
    return member.AsString();
}

std::vector<std::string> Translations::MemberNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : _members.Members()) {
        names.push_back(name);
    }
    return names;
}

bool Translations::FromJson(const engine::Json& json) {
    if (!json.IsObject()) {
        return false;
    }
    _members = json;
    return true;
}

const SubscriptionLocalizationSettings* SubscriptionLocalizationSettings::Instance() {
    static const std::optional<SubscriptionLocalizationSettings> instance =
        []() -> std::optional<SubscriptionLocalizationSettings> {
        const std::string folder = engine::paths::Content(fmt::format("config/{}", RESOURCE_PATH));
        const std::vector<std::string> files = media_paths::FilesIn(folder);
        if (files.size() > 1) {
            engine::Log::Warning("Multiple Subscription Localization Settings files found in resources");
        }
        const auto defaults = files.empty()
                                  ? std::nullopt
                                  : engine::Json::Parse(engine::Files::Read(folder + "/" + files.front()).value_or(""));
        SubscriptionLocalizationSettings settings;
        if (!defaults || !settings.default_translations.FromJson((*defaults)["default_translations"])) {
            engine::Log::Error("Couldn't find Subscription Localization Settings file in Resources");
            return std::nullopt;
        }
        return settings;
    }();
    return instance ? &*instance : nullptr;
}

void SubscriptionLocalizationManager::AutoInit() {
    const SubscriptionLocalizationSettings* settings = SubscriptionLocalizationSettings::Instance();
    if (!settings) {
        return;
    }
    element_binding_keys = settings->default_translations.MemberNames();
    for (const std::string& key : element_binding_keys) {
        element_bindings[key] = "";
    }
    SetUIBindings(settings->default_translations);
}

void SubscriptionLocalizationManager::SetUIBindings(const std::optional<Translations>& translations) {
    current_translations = translations;
    const SubscriptionLocalizationSettings* settings = SubscriptionLocalizationSettings::Instance();
    if (!translations || !settings) {
        return;
    }
    for (const std::string& key : element_binding_keys) {
        std::string error;
        std::optional<std::string> value = translations->Member(key, &error);
        if (!value && error.empty()) {
            value = settings->default_translations.Member(key, &error);
        }
        if (value) {
            element_bindings[key] = std::move(*value);
        } else if (!error.empty()) {
            engine::Log::Error("Failed setting value for '{}'. Make sure it's a string.\n{}", key, error);
        }
    }
}

std::string SubscriptionLocalizationManager::GetUIValue(std::string_view key) {
    const auto found = element_bindings.find(key);
    return found == element_bindings.end() ? "" : found->second;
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
