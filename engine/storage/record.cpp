#include "engine/storage/record.hpp"

#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"

#include <stdexcept>

namespace engine {
namespace record_detail {

std::string_view TakeName(std::string_view& names) {
    std::size_t end = 0;
    for (int depth = 0; end < names.size() && (depth > 0 || names[end] != ','); ++end) {
        depth += (names[end] == '(') - (names[end] == ')');
    }
    const std::string_view name = Trim(names.substr(0, end));
    names.remove_prefix(std::min(end + 1, names.size()));
    return name;
}

void PrefixFault(std::string* fault, std::string_view step) {
    if (fault) {
        *fault = fmt::format("{}{}{}", step, fault->empty() ? "" : ".", *fault);
    }
}

std::string DescribeFault(std::string_view place) {
    return place.empty() ? "unexpected kind of document" : fmt::format("unexpected value at '{}'", place);
}

void ThrowContentFault(std::string_view path, std::string_view fault) {
    throw std::runtime_error(fmt::format("Content file {}: {}", path, fault));
}

} // namespace record_detail

Json LoadContentJson(std::string_view path) {
    std::string fault;
    const std::optional<std::string> text = Files::Read(paths::Content(path), &fault);
    std::optional<Json> json = text ? Json::Parse(*text, &fault) : std::nullopt;
    if (!json) {
        record_detail::ThrowContentFault(path, fault);
    }
    return std::move(*json);
}

} // namespace engine
