#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quillora {

struct ReleaseDate {
    int year;
    int month;
    int day;
};

/// The version of a package or of an SDK that it wraps.
struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<ReleaseDate> date{};

    std::string ToString() const;
};

/// Collects each package's versions for the debug console's Versions tab.
class PackageVersions {
public:
    /// Every package calls it once at process start, the base package first.
    static void Register(std::vector<PackageVersion> packageVersions);
    /// Hands every list to the console, which calls this when it is created.
    static void Init();
};

} // namespace quillora
