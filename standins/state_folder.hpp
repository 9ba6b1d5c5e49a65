#pragma once

#include "engine/storage/json.hpp"

namespace standins {

// What the stand-ins remember between runs lies in a folder beside the saved files, so resetting those or loading a
// snapshot leaves it alone, as it would leave a phone's storage and the maker's servers. Any thread may call these.

/// For state that is no JSON document.
std::string StatePath(std::string_view fileName);
/// Null if the file is missing or damaged.
engine::Json LoadState(std::string_view fileName);
/// Only the user can read the file.
void SaveState(std::string_view fileName, const engine::Json& state);
/// Adds a line to a file. A full file moves to `<fileName>.old`, so the two never hold much more than a megabyte.
void AppendToJournal(std::string_view fileName, const engine::Json& entry);

} // namespace standins
