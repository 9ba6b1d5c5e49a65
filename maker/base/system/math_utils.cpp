/*
 * Reads numbers whose regional format is unknown. Text without both separators goes to the
 * engine's parser with commas turned into points. Text with both is tried under the device's
 * format, the remembered one and then the whole list, and a success from the list is remembered
 * for both public methods.
 */
#include "maker/base/system/math_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quillora {
namespace {

using Culture = MathUtils::Culture;

/// The device's own format first, then the others that the maker's players use.
constexpr Culture CURRENT_CULTURE{'.', ','};
constexpr Culture CULTURES[] = {{'.', ','}, {',', '.'}};

/// Group separators may only stand before the decimal one, which may come once.
std::optional<double> ParseIn(std::string_view text, Culture culture) {
    // In "1.234,5" a decimal point would have a comma after it, so that format is refused. With a
    // decimal comma at index 5 no "." follows, and the text passes.
    const std::size_t decimal = text.find(culture.decimal);
    if (decimal != std::string_view::npos && (text.find(culture.decimal, decimal + 1) != std::string_view::npos ||
                                              text.find(culture.group, decimal) != std::string_view::npos)) {
        return std::nullopt;
    }
    std::string plain(text);
    // Groups must go first: replacing the decimal comma of "1.234,5" before this would have both
    // points erased and give 12345 instead of 1234.5.
    std::erase(plain, culture.group);
    std::ranges::replace(plain, culture.decimal, '.');
    return engine::ParseDouble(plain);
}

std::optional<double> ParseAnyFormat(std::string_view text, std::string_view caller) {
    const auto failed = [&] { engine::Log::Info("{} parse failed with error: '{}' is not a number", caller, text); };
    if (!engine::Contains(text, ".") || !engine::Contains(text, ",")) {
        const std::optional<double> number = engine::ParseDouble(engine::ReplaceAll(text, ",", "."));
        if (!number) {
            failed();
        }
        return number;
    }
    std::vector<Culture> tries{CURRENT_CULTURE};
    if (MathUtils::culture_info) {
        tries.push_back(*MathUtils::culture_info);
    }
    for (const Culture culture : tries) {
        if (const auto number = ParseIn(text, culture)) {
            return number;
        }
        failed();
    }
    for (const Culture culture : CULTURES) {
        if (const auto number = ParseIn(text, culture)) {
            MathUtils::culture_info = culture;
            return number;
        }
        failed();
    }
    return std::nullopt;
}

} // namespace

double MathUtils::ParseDouble(std::string_view text, double fallback) {
    return ParseAnyFormat(text, "ParseDouble").value_or(fallback);
}

float MathUtils::ParseFloat(std::string_view text, float fallback) {
    const auto number = static_cast<float>(ParseAnyFormat(text, "ParseFloat").value_or(fallback));
    // Should the parser return NaN, the caller gets the fallback here, whereas `ParseDouble` hands
    // NaN on.
    return std::isnan(number) ? fallback : number;
}

} // namespace quillora
