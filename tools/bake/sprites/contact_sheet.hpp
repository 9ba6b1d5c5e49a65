#pragma once

#include <span>
#include <string>

namespace bake {

/// Draws the sprites of a folder or of one sheet side by side, each with its name, frame and pivot.
/// Arguments: the folder or file, the PNG to write and, optionally, a text that the names must contain.
void WriteContactSheet(std::span<const std::string> arguments);

} // namespace bake
