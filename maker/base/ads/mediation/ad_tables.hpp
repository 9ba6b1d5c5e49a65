#pragma once

#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/ad_service.hpp"

#include <list>
#include <memory>

namespace quillora {

/// Fills the tables of `AdServices` from the app configuration, and owns what they point at. It never frees anything:
/// services, console rows and delayed loads keep units and locations that have long left the tables.
class AdTables {
public:
    AdService& Keep(std::unique_ptr<AdService> service);

    /// Starts the registered services that the configuration enables.
    static void StartNetworks();
    /// Appends a location for every enabled ad. Ads with the same network, key and type share a unit.
    void AddLocations();
    /// Hands each unit to its network's service, and drops the units and locations that are left without one.
    static void AttachUnits();
    void AddNoFillAds();
    /// Rebuilds the tables with the first unit of each type alone, all served by one service.
    void ServeOnlyFrom(AdService& service);

private:
    AdLocation& AddLocation(const AppConfigLocation& place, const AppConfigAd& ad);

    std::vector<std::unique_ptr<AdService>> _services;
    std::list<AdLocation> _locations;
    std::list<AdData> _units;
};

/// The first of these services with that network id, or none.
AdService* FindAdService(const std::vector<AdService*>& services, int service_id);

} // namespace quillora
