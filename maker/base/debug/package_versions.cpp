#include "maker/base/debug/package_versions.hpp"

#include "engine/time/date_time.hpp"
#include "maker/base/debug/debug_console.hpp"

namespace quillora {
namespace {

std::vector<std::vector<PackageVersion>> registered;

} // namespace

std::string PackageVersion::ToString() const {
    const std::string released =
        date ? engine::DateTime::FromCalendar({date->year, date->month, date->day}).Format("%B %d, %Y") : "";
    return name + ": " + version + " " + released;
}

void PackageVersions::Register(std::vector<PackageVersion> packageVersions) {
    registered.push_back(std::move(packageVersions));
}

void PackageVersions::Init() {
    for (const std::vector<PackageVersion>& versions : registered) {
        DebugConsole::AddSDKVersion(versions);
    }
}

} // namespace quillora
