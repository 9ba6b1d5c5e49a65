#pragma once

#include <string>
#include <string_view>

#include "engine/net/url.hpp"

namespace test {

// What a scenario lays out before it starts the app.

/// Writes the settings file.
void WriteSettings(std::string_view json);
/// Writes a file of the saved files' folder.
void WriteSavedFile(std::string_view name, std::string_view bytes);
/// Empty if there is no such file.
std::string ReadSavedFile(std::string_view name);
/// Writes a save that holds these keys and texts.
void SeedSave(const engine::NamedTexts& pairs);

} // namespace test
