#pragma once

#include "engine/storage/record.hpp"

#include <cstdint>
#include <string>

namespace quillora {

/// A note that one of the maker's apps leaves in the shared storage when it sends the player to another. That app's
/// first run finds it and reports the install.
struct InstallTrackerData {
    /// Unix seconds.
    std::int64_t timestamp = 0;
    std::string keyword;
    /// Bundle ids.
    std::string source;
    std::string target;
    std::string referrer;

    ENGINE_RECORD(timestamp, keyword, source, target, referrer)

    InstallTrackerData() = default;
    /// Stamped with the present time and this app as the source.
    InstallTrackerData(std::string keyword, std::string target, std::string referrer);
};

} // namespace quillora
