#pragma once

#include <span>
#include <string>

namespace bake {

// Both run in the project's folder. Skins are names joined by '+', or "-" for none; '*' in a name matches anything.

/// A row of frames for each animation. Arguments: the rig, the skins, animations (or "all"), the PNG to write.
void WriteFrameStrips(std::span<const std::string> arguments);

/// One figure for each combination of skins. Arguments: the rig, the skins, optionally an animation to take the pose
/// from, the PNG to write.
void WriteSkinSheet(std::span<const std::string> arguments);

} // namespace bake
