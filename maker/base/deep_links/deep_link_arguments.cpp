#include "maker/base/deep_links/deep_link_arguments.hpp"

#include "engine/net/url.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <algorithm>
#include <cctype>

namespace quillora {
namespace {

bool IsParameterName(std::string_view name) {
    const auto fits = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, fits);
}

} // namespace

std::optional<DeepLinkArguments> DeepLinkArguments::ParseQueryString(std::string_view query) {
    DeepLinkArguments arguments;
    for (const std::string& pair : engine::Split(engine::ReplaceAll(query, "?", "&"), "&")) {
        const std::size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        if (equals == std::string::npos || equals + 1 == pair.size() || !IsParameterName(name)) {
            continue;
        }
        if (!arguments._pairs.emplace(name, engine::UnescapeUrlData(pair.substr(equals + 1))).second) {
            return std::nullopt;
        }
    }
    return arguments;
}

void DeepLinkArguments::LogConversionFailure(std::string_view name, std::string_view type, std::string_view text) {
    SDKDebug::Log(ServiceName::DeepLinking,
                  fmt::format("[DeepLinking] Error! Provided parameter {} cannot be converted to {}. \n"
                              "Full message: '{}' is not in a correct format",
                              name, type, text));
}

} // namespace quillora
