/*
 * Splits a link into named values and does the unescaping and logging for the typed getters.
 */
#include "maker/base/deep_links/deep_link_arguments.hpp"

#include "engine/net/url.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <regex>
#include <stdexcept>

namespace quillora {
std::map<std::string, std::string> UriExtensions::ParseQueryString(const engine::Url& uri) {
    // A value needs at least one character: "?a=1&b=&c=3" gives a and c, but no b.
    static const std::regex PAIR(R"([?&](\w[\w.]*)=([^?&]+))");
    const std::string pathAndQuery = uri.path + uri.query;
    std::map<std::string, std::string> pairs;
    // The iterator refers to the text and the pattern without copying them, so both are named
    // objects that outlive the loop.
    for (auto match = std::sregex_iterator(pathAndQuery.begin(), pathAndQuery.end(), PAIR);
         match != std::sregex_iterator(); ++match) {
        if (!pairs.emplace((*match)[1].str(), (*match)[2].str()).second) {
            throw std::invalid_argument("The link names " + (*match)[1].str() + " twice");
        }
    }
    return pairs;
}

// Runs after the split, so a "%26" inside a value becomes "&" without ending it.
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
