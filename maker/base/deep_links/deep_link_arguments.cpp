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

std::optional<DeepLinkArguments> UriExtensions::ParseQueryString(const engine::Url& uri) {
    std::map<std::string, std::string> pairs;
    for (const std::string& pair : engine::Split(engine::ReplaceAll(uri.query, "?", "&"), "&")) {
        const std::size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        if (equals == std::string::npos || equals + 1 == pair.size() || !IsParameterName(name)) {
            continue;
        }
        if (!pairs.emplace(name, pair.substr(equals + 1)).second) {
            return std::nullopt;
        }
    }
    return DeepLinkArguments(std::move(pairs));
}

std::string DeepLinkArguments::Unescape(std::string_view escaped) {
    return engine::UnescapeUrlData(escaped);
}

void DeepLinkArguments::LogConversionFailure(std::string_view name, std::string_view type, std::string_view text) {
    SDKDebug::Log(ServiceName::DeepLinking,
                  fmt::format("[DeepLinking] Error! Provided parameter {} cannot be converted to {}. \n"
                              "Full message: '{}' is not in a correct format",
                              name, type, text));
}

} // namespace quillora
