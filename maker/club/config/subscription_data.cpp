/*
 * Parses a subscription config and accepts it only with a usable version, whose numbers it stores
 * beside the text. A rejected config is logged and yields nothing.
 */
#include "maker/club/config/subscription_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"

namespace quillora::subscription {
namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    // No version at all is accepted and gives an empty list of numbers.
    if (text.empty()) {
        return numbers;
    }
    for (const std::string& piece : engine::Split(text, ".")) {
        // A piece that isn't a number becomes -1, which the check below rejects: "1.2" passes, "1"
        // and "1.x" don't.
        numbers.push_back(engine::ParseInt(piece).value_or(-1));
    }
    const bool valid = numbers.size() >= 2 && numbers.size() <= 4 && std::ranges::min(numbers) >= 0;
    return valid ? std::optional(numbers) : std::nullopt;
}

} // namespace

std::optional<SubscriptionData> SubscriptionData::Parse(std::string_view text, SubscriptionDataType origin) {
    // Stands as the reason when the record itself parses but the brace or version check fails.
    std::string error = "it is not an object with a dotted version";
    std::optional<SubscriptionData> data = engine::ParseRecord<SubscriptionData>(text, &error);
    const auto numbers = data && engine::Trim(text).starts_with('{') ? ParseVersion(data->version) : std::nullopt;
    if (!numbers) {
        engine::Log::Warning("A subscription config was dropped: {}", error);
        return std::nullopt;
    }
    data->versionNumbers = *numbers;
    data->DataType = origin;
    return data;
}

} // namespace quillora::subscription
