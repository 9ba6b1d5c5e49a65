#pragma once

namespace engine {

/// The scheme of the links that reach the program when nothing names one of its own.
inline constexpr const char* DEFAULT_LINK_SCHEME = "app";

} // namespace engine
