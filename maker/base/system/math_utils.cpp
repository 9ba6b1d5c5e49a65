#include "maker/base/system/math_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

#include <cmath>

namespace quillora {
namespace {

std::optional<double> ParseAnyFormat(std::string_view text, std::string_view caller) {
    std::string plain(text);
    if (engine::Contains(text, ".") && engine::Contains(text, ",")) {
        // Of two kinds of separator, the earlier one groups thousands.
        std::erase(plain, text[text.find_first_of(".,")]);
    }
    const std::optional<double> number = engine::ParseDouble(engine::ReplaceAll(plain, ",", "."));
    if (!number) {
        engine::Log::Info("{} parse failed with error: '{}' is not a number", caller, text);
    }
    return number;
}

} // namespace

double MathUtils::ParseDouble(std::string_view text, double fallback) {
    return ParseAnyFormat(text, "ParseDouble").value_or(fallback);
}

float MathUtils::ParseFloat(std::string_view text, float fallback) {
    const auto number = static_cast<float>(ParseAnyFormat(text, "ParseFloat").value_or(fallback));
    return std::isnan(number) ? fallback : number;
}

} // namespace quillora
