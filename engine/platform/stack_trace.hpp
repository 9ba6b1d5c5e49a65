#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The calls that led here, innermost first, one "function +0xoffset" per line, each ending in a line break. A frame
/// whose function has no name in reach (a stripped program, a library's hidden function) reads "module(+0xoffset)".
/// Naming a call the first time costs a search of the symbol tables; later traces through it cost some microseconds.
std::string CaptureStackTrace();

/// The type's name as it is written in the source, "std::runtime_error" for example.
std::string TypeName(const std::type_info& type);

} // namespace engine
