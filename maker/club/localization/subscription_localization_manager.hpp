#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.hpp"

namespace quillora::subscription {

/// The club's texts, one member for each text key, named after the key. Read by member name: a document may leave
/// members out.
class Translations {
public:
    /// The member's text; none when the record lacks it. A member that is no text is an error with its reason.
    std::optional<std::string> Member(std::string_view key, std::string* error = nullptr) const;
    /// In the order they were written.
    std::vector<std::string> MemberNames() const;

    engine::Json ToJson() const { return _members; }
    bool FromJson(const engine::Json& json);

private:
    engine::Json _members = engine::Json::Object();
};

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
    /// The keys of the built-in texts, in their order.
    static inline std::vector<std::string> element_binding_keys;
    static inline std::map<std::string, std::string, std::less<>> element_bindings;
};

/// The text of a key with its escapes (\n, \t, \\ and \uXXXX) resolved. A malformed escape stays as it is.
std::string Translate(std::string_view key);

} // namespace quillora::subscription
