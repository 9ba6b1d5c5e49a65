#pragma once

#include <string>
#include <string_view>

namespace test {

/// Writes a file, and the folders that it needs. Throws if that fails.
void WriteFile(const std::string& path, std::string_view bytes);
/// The same for a file of the saved files' folder.
void WriteSavedFile(std::string_view name, std::string_view bytes);
/// Reads one once the background writes are done.
std::string ReadSavedFile(std::string_view name, std::string_view ifMissing = "");

} // namespace test
