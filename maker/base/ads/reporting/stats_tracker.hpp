#pragma once

#include "engine/net/http.hpp"

#include <string>
#include <vector>

namespace quillora {

/// Calls the ad tracker link, if the configuration has it switched on. The reply is never read.
class StatsTracker {
public:
    /// Adds the platform, bundle id and app version, unless the address has them.
    static void CallUrl(std::string url);

private:
    /// The calls under way: a request lives as long as its handle. Each goes when a later call finds it done.
    static inline std::vector<engine::HttpRequest> calls;
};

} // namespace quillora
