#pragma once

#include <string_view>

namespace engine {

/// Whether the name stands for one entry directly inside a folder, and cannot lead out of it. Ask this of every name
/// that was typed or sent before joining it to a folder.
constexpr bool IsPlainFileName(std::string_view name) {
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." && name.find_first_of(FORBIDDEN) == std::string_view::npos;
}

} // namespace engine
