#pragma once

#include "engine/core/strings.hpp"
#include "maker/base/debug/package_versions.hpp"

namespace quillora::pulse {

/// The package's version, which every event carries.
class QuillPulsePackageVersions final : public PackageVersionsOf<QuillPulsePackageVersions> {
public:
    static PackageVersion Version() { return {"Quillora QuillPulse", "2.0.30", ReleaseDate{2024, 6, 10}}; }
    static inline const std::vector<PackageVersion> packageVersions{Version()};
    static int GetMajorVersion() { return Number(0); }
    static int GetMinorVersion() { return Number(1); }

private:
    static int Number(std::size_t index) { return std::stoi(engine::Split(Version().version, ".").at(index)); }
};

} // namespace quillora::pulse
