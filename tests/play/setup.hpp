#pragma once

#include <string_view>

#include "engine/net/url.hpp"
#include "tests/support/saved_files.hpp"

namespace test {

// What a scenario lays out before it starts the app.

void WriteSettings(std::string_view json);
/// Writes a save that holds these keys and texts.
void SeedSave(const engine::NamedTexts& pairs);

} // namespace test
