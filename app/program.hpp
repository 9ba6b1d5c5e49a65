#pragma once

#include <string>

#include "engine/platform/application.hpp"

namespace app {

inline constexpr const char* TITLE = "Pombles";

/// Throws with a line fit for the user if the baked content is not beside the program.
void CheckContent();

/// The whole game with its packages and scenes, ready to start; `launchLink` is the link that opened it, if any.
/// It touches no saved file, and throws with a line fit for the user if the content or the settings are unusable.
engine::Program MakeProgram(const std::string& launchLink = {});

} // namespace app
