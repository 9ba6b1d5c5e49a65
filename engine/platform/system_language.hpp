#pragma once

#include <string_view>

#include "engine/core/enum_names.hpp"

namespace engine {

/// The languages that a device can report, in a fixed order that tables may be indexed by. The two written forms of
/// Chinese come after the rest, and `Unknown` last.
ENGINE_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
            English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
            Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
            SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
            ChineseTraditional, Unknown);

/// The language of a locale such as "pt_BR", "zh-Hant-TW" or "nb_NO.UTF-8". Chinese is told apart by its script, or
/// else by its region; a locale that names no region or script is simplified Chinese.
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace engine
