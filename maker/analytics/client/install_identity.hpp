#pragma once

#include "maker/base/native/installs/install_referer_data.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace quillora::pulse {

/// What every event says about the install that sent it. The client gathers it while it starts.
struct InstallIdentity {
    std::int64_t userID = 0;
    /// The sampling number, from 0 to 1.
    double userEventsPercentage = 0;
    int appVersion = 0;
    /// Milliseconds since 1970 UTC.
    std::int64_t installTimestamp = 0;
    std::optional<int> abTestId;
    std::optional<int> abTestVariantId;
    std::optional<InstallRefererData> installSource;
    std::string deviceId;

    // Each of these two is drawn and saved on first use.
    static std::int64_t SavedUserId();
    static double SavedPercentage();
    static void SavePercentage(double percentage);

    /// "2.1.5" gives 2001005, and a first part above a million is a code already. Anything else gives 0.
    static int VersionCode(std::string_view version);
};

} // namespace quillora::pulse
