#pragma once

#include <string>

namespace quillora {

/// Calls the ad tracker link, if the configuration has it switched on. The reply is never read.
class StatsTracker {
public:
    /// Adds the platform, bundle id and app version, unless the address has them.
    static void CallUrl(std::string url);
};

} // namespace quillora
