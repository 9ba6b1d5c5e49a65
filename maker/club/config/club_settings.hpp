#pragma once

#include <string>

#include "engine/storage/record.hpp"

namespace quillora::subscription {

/// The club's addresses, each a scheme and host. The app fills in `Current()` before the first scene.
struct ClubSettings {
    /// The club service, which serves the club's configuration.
    std::string service_url;
    /// The maker's cloud functions, until a configuration names their addresses.
    std::string functions_url;
    /// The maker's site, with the privacy policy and the terms.
    std::string site_url;
    /// The jam page; the platform's name is appended to it as it is.
    std::string jam_url;

    ENGINE_RECORD(service_url, functions_url, site_url, jam_url)

    static ClubSettings& Current() {
        static ClubSettings settings;
        return settings;
    }
};

} // namespace quillora::subscription
