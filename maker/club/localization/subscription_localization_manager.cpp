/*
 * Turns translation documents into texts by key. FromJson reads a record and remembers which
 * members were not strings; SetUIBindings stores the record and copies its texts into the
 * bindings, with the built-in ones for absent members; Translate asks the record first and the
 * bindings second. AutoInit has to come first, because it creates the keys and SetUIBindings fills
 * only keys that exist.
 */
#include "maker/club/localization/subscription_localization_manager.hpp"

#include <algorithm>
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
    // The u counts too, so a full escape such as u0041 needs five characters.
    if (text.starts_with('u') && text.size() > HEX_DIGITS) {
        unsigned code = 0;
        const char* end = text.data() + 1 + HEX_DIGITS;
        // Parsing stops at the first character that is not a hex digit, so the end is reached only
        // with all four.
        if (std::from_chars(text.data() + 1, end, code, 16).ptr == end) {
            text.remove_prefix(1 + HEX_DIGITS);
            return code;
        }
    }
    // The position found here also indexes the results below: t is at 1, which gives a tab.
    const std::size_t letter = text.empty() ? std::string_view::npos : std::string_view("nt\\").find(text.front());
    if (letter == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    return U"\n\t\\"[letter];
}

} // namespace

std::string_view Translations::Fault(std::string_view name) const {
    const auto found = _faults.find(name);
    // The view points into the fault map, so it must not outlive the record or its next FromJson.
    return found == _faults.end() ? std::string_view() : std::string_view(found->second);
}

engine::Json Translations::ToJson() const {
    engine::Json json = engine::Json::Object();
    for (const auto& [name, text] : MEMBERS) {
        if (this->*text) {
            json.Set(name, *(this->*text));
        }
    }
    return json;
}

bool Translations::FromJson(const engine::Json& json) {
    // A value that is not an object leaves the record untouched. Past this check the old texts and
    // faults are dropped, so none survives from an earlier document.
    if (!json.IsObject()) {
        return false;
    }
    *this = Translations();
    for (const auto& [name, text] : MEMBERS) {
        const engine::Json* member = json.Find(name);
        // A null counts as absent and leaves no fault, so the built-in text can fill it.
        if (!member || member->IsNull()) {
            continue;
        }
        if (member->IsString()) {
            this->*text = member->AsString();
        } else {
            _faults.emplace(name, fmt::format("Expected a string, found {}", member->Dump()));
        }
    }
    return true;
}

const SubscriptionLocalizationSettings* SubscriptionLocalizationSettings::Instance() {
    // The static is initialised once, and a failure is kept as well: later calls return null
    // without searching or logging again.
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
    for (const std::string& key : element_binding_keys) {
        element_bindings[key] = "";
    }
    const SubscriptionLocalizationSettings* settings = SubscriptionLocalizationSettings::Instance();
    SetUIBindings(settings ? std::optional(settings->default_translations) : std::nullopt);
}

void SubscriptionLocalizationManager::SetUIBindings(const std::optional<Translations>& translations) {
    // Passing none clears the current record, but the bindings keep the texts they had.
    current_translations = translations;
    if (!translations) {
        return;
    }
    const SubscriptionLocalizationSettings* settings = SubscriptionLocalizationSettings::Instance();
    for (const auto& [key, text] : Translations::MEMBERS) {
        const auto binding = element_bindings.find(key);
        if (binding == element_bindings.end()) {
            continue;
        }
        const Translations* source = &*translations;
        // The built-in text replaces an absent member, not a faulty one: if btn_play is the number
        // 42, the error is logged and the key keeps its earlier text.
        if (!(source->*text) && source->Fault(key).empty() && settings) {
            source = &settings->default_translations;
        }
        if (const std::string_view fault = source->Fault(key); !fault.empty()) {
            engine::Log::Error("Failed setting value for '{}'. Make sure it's a string.\n{}", key, fault);
            continue;
        }
        binding->second = (source->*text).value_or("");
    }
}

std::string SubscriptionLocalizationManager::GetUIValue(std::string_view key) {
    const auto found = element_bindings.find(key);
    return found == element_bindings.end() ? "" : found->second;
}

std::string Unescape(std::string_view text) {
    std::string result;
    // The text is cut from the front on each pass, and what an escape yields is not scanned again:
    // two backslashes and an n give one backslash and an n, not a line break.
    for (std::size_t at = 0; (at = text.find('\\')) != std::string_view::npos;) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        result += engine::EncodeUtf8(std::u32string(1, TakeEscape(text).value_or(U'\\')));
    }
    return result.append(text);
}

std::string Translate(std::string_view key) {
    const auto& current = SubscriptionLocalizationManager::current_translations;
    const auto member = std::ranges::find(Translations::MEMBERS, key, &Translations::Member::name);
    // An empty text that the record does carry is returned as it is; only an absent one goes on to
    // the bindings.
    if (current && member != Translations::MEMBERS.end() && (*current).*(member->text)) {
        return *((*current).*(member->text));
    }
    return SubscriptionLocalizationManager::GetUIValue(key);
}

} // namespace quillora::subscription
