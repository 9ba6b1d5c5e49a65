#pragma once

#include <memory>
#include <optional>
#include <span>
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

/// A package's provider of its versions.
class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    /// Hands the package's list to the console, as one row.
    virtual void OnPackageVersionAdd() = 0;
};

/// Adds one row of these versions to the console's Versions tab.
void AddVersionsToConsole(std::span<const PackageVersion> packageVersions);

/// A provider whose list is the static `packageVersions` of `Package`.
template <class Package>
class PackageVersionsOf : public IOnPackageVersionAdd {
public:
    void OnPackageVersionAdd() override { AddVersionsToConsole(Package::packageVersions); }
};

/// The base package's own versions.
class QuilloraBasePackageVersions final : public PackageVersionsOf<QuilloraBasePackageVersions> {
public:
    static const std::vector<PackageVersion> packageVersions;
};

/// Collects each package's version provider for the debug console's Versions tab.
class PackageVersions {
public:
    /// Every package calls it once at process start, the base package first.
    static void Register(std::unique_ptr<IOnPackageVersionAdd> provider);
    template <class Provider>
    static void Register() {
        Register(std::make_unique<Provider>());
    }
    /// Calls every provider in the order of registration. The console calls this when it is created.
    static void Init();
};

} // namespace quillora
