#pragma once

#include "engine/time/date_time.hpp"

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
};

} // namespace quillora::debug
