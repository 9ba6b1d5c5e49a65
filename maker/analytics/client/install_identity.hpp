#pragma once

#include <cstdint>
#include <string_view>

namespace quillora::pulse {

/// How the client knows the install across runs: a pseudo user id and a sampling number, each drawn and saved on first
/// use, and the app's version as a number.
struct InstallIdentity {
    static std::int64_t SavedUserId();
    static double SavedPercentage();
    static void SavePercentage(double percentage);

    /// "2.1.5" gives 2001005, and a first part above a million is a code already. Anything else gives 0.
    static int VersionCode(std::string_view version);
};

} // namespace quillora::pulse
