#pragma once

#include <string>
#include <string_view>

/// Where the program's files are. Each function gives its folder, or the path of `relative` inside it.
namespace engine::paths {

/// Names the program's folders under the user's data and configuration folders.
void SetProgramName(std::string_view name);

/// The baked content, found from the executable's own place.
std::string Content(std::string_view relative = {});
/// `$XDG_DATA_HOME/<program>`: the preference store and other state that is not a saved file.
std::string Data(std::string_view relative = {});
/// `$XDG_DATA_HOME/<program>/files`: the saved files.
std::string Files(std::string_view relative = {});
/// `$XDG_CONFIG_HOME/<program>`.
std::string Config(std::string_view relative = {});

} // namespace engine::paths
