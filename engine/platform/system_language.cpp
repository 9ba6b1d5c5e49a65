/*
 * Maps a locale string to a `SystemLanguage` by cutting it into lower-case subtags and looking up
 * the first. Chinese takes a path of its own, since its written form hangs on the subtags that
 * follow the language.
 */
#include "engine/platform/system_language.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/strings.hpp"

namespace engine {
namespace {

using enum SystemLanguage;

/// Two-letter codes and the older or regional ones that mean the same language.
constexpr std::pair<std::string_view, SystemLanguage> CODES[] = {
    {"af", Afrikaans},     {"ar", Arabic},        {"eu", Basque},        {"be", Belarusian}, {"bg", Bulgarian},
    {"ca", Catalan},       {"cs", Czech},         {"da", Danish},        {"nl", Dutch},      {"en", English},
    {"et", Estonian},      {"fo", Faroese},       {"fi", Finnish},       {"fr", French},     {"de", German},
    {"el", Greek},         {"he", Hebrew},        {"iw", Hebrew},        {"hu", Hungarian},  {"is", Icelandic},
    {"id", Indonesian},    {"in", Indonesian},    {"it", Italian},       {"ja", Japanese},   {"ko", Korean},
    {"lv", Latvian},       {"lt", Lithuanian},    {"no", Norwegian},     {"nb", Norwegian},  {"nn", Norwegian},
    {"pl", Polish},        {"pt", Portuguese},    {"ro", Romanian},      {"ru", Russian},    {"sr", SerboCroatian},
    {"hr", SerboCroatian}, {"bs", SerboCroatian}, {"sh", SerboCroatian}, {"sk", Slovak},     {"sl", Slovenian},
    {"es", Spanish},       {"sv", Swedish},       {"th", Thai},          {"tr", Turkish},    {"uk", Ukrainian},
    {"vi", Vietnamese},
};

constexpr std::string_view TRADITIONAL_CHINESE[] = {"hant", "tw", "hk", "mo"};

SystemLanguage ChineseOf(const std::vector<std::string>& subtags) {
    const bool traditional = std::ranges::any_of(
        subtags, [](const std::string& subtag) { return std::ranges::count(TRADITIONAL_CHINESE, subtag) > 0; });
    return traditional ? ChineseTraditional : ChineseSimplified;
}

} // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // "language_REGION.charset@modifier" or "language-Script-REGION".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // "zh-Hant-TW" becomes "zh", "hant" and "tw", so the tables need only lower-case entries and
    // one separator.
    std::vector<std::string> subtags = Split(ToLower(ReplaceAll(locale, "-", "_")), "_");
    if (subtags.empty()) {
        return Unknown;
    }
    // A copy, because a reference to the front would name the next subtag after the erase.
    const std::string language = subtags.front();
    subtags.erase(subtags.begin());
    // Has to come before the search, as `CODES` holds no entry for "zh".
    if (language == "zh") {
        return ChineseOf(subtags);
    }
    // The region plays no part here: "pt_BR" and "pt_PT" both give Portuguese. A code that is not
    // listed, such as the "c" of the plain "C" locale, ends as `Unknown`.
    const auto* found = std::ranges::find(CODES, language, &std::pair<std::string_view, SystemLanguage>::first);
    return found == std::end(CODES) ? Unknown : found->second;
}

} // namespace engine
