#pragma once

#include <string_view>

namespace engine::paths {

/// The engine's own folder among the saved files; it holds no saved data of the program.
inline constexpr std::string_view RUNTIME_FOLDER = "engine";

} // namespace engine::paths
