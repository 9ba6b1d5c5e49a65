#pragma once

#include "engine/core/date_time.hpp"

#include <string>

namespace quillora::debug {

enum class SnapshotStorageType { Local, Online };

/// A named copy of the saved files, on the device or on the snapshot server.
struct GameSnapshot {
    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    /// Local time.
    engine::DateTime creation_date;
    std::string name;
    /// Its folder, or the address to download it from.
    std::string path;

    /// Whether the name stands for one entry directly inside a folder, and cannot lead out of it.
    static bool IsValidName(std::string_view name) {
        constexpr std::string_view INVALID_CHARS("/\\\0", 3);
        return !name.empty() && name != "." && name != ".." && name.find_first_of(INVALID_CHARS) == name.npos;
    }
};

} // namespace quillora::debug
