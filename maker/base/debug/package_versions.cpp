/*
 * Keeps the packages' version providers and has them hand their lists to the debug console. A
 * provider registered after `Init` has run waits for another call.
 */
#include "maker/base/debug/package_versions.hpp"

#include "engine/time/date_time.hpp"
#include "maker/base/debug/debug_console.hpp"

namespace quillora {
namespace {

std::vector<std::unique_ptr<IOnPackageVersionAdd>> registered;

} // namespace

std::string PackageVersion::ToString() const {
    const std::string released =
        date ? engine::DateTime::FromCalendar({date->year, date->month, date->day}).Format("%B %d, %Y") : "";
    // The base package gives "Quillora Base: 2.0.160 June 21, 2024". Without a date the text ends
    // in the space after the version.
    return name + ": " + version + " " + released;
}

void AddVersionsToConsole(std::span<const PackageVersion> packageVersions) {
    DebugConsole::AddSDKVersion(packageVersions);
}

const std::vector<PackageVersion> QuilloraBasePackageVersions::packageVersions{
    {"Quillora Base", "2.0.160", ReleaseDate{2024, 6, 21}}};

void PackageVersions::Register(std::unique_ptr<IOnPackageVersionAdd> provider) {
    registered.push_back(std::move(provider));
}

void PackageVersions::Init() {
    for (const std::unique_ptr<IOnPackageVersionAdd>& provider : registered) {
        provider->OnPackageVersionAdd();
    }
}

} // namespace quillora
