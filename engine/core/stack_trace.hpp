#pragma once

#include <string>

namespace engine {

/// The calls that led here, innermost first, one "function +0xoffset" per line, each ending in a line break. A frame
/// of a program or library without exported names reads "module(+0xoffset)". Costs some microseconds per frame, so
/// it is taken for errors and exceptions only.
std::string CaptureStackTrace();

} // namespace engine
