#pragma once

#include "engine/time/date_time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess { Normal, OwnerOnly };

/// Whole-file operations that block and may run on any thread. None of them creates a missing folder or throws; on
/// failure `error`, if given, describes it.
class Files {
public:
    static bool Exists(const std::string& path);
    /// Of a file or a folder.
    static std::optional<DateTime> ModifiedAt(const std::string& path);
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);

    /// Overwrites in place and syncs. A crash can leave the file cut short: prefer `Replace`.
    static bool Write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    static bool Append(const std::string& path, std::string_view bytes, std::string* error = nullptr);
    /// Atomic and synced: whatever happens, the path holds either its old bytes or all of the new ones.
    static bool Replace(const std::string& path, std::string_view bytes, std::string* error = nullptr,
                        FileAccess access = FileAccess::Normal);
    /// Atomic and synced; an existing target is replaced.
    static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
    /// False if there was no such file.
    static bool Remove(const std::string& path);

    /// Creates the folder and its parents where they are missing.
    static bool CreateFolder(const std::string& path, std::string* error = nullptr);
};

} // namespace engine
