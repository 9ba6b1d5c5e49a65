/*
 * Turns the app configuration into the tables that the other ad code reads: started services,
 * locations, and the units that locations point at. StartNetworks comes first, AddLocations then
 * creates locations and units, and AttachUnits joins the units to started services. AddNoFillAds
 * adds a fallback for full-screen places, and ServeOnlyFrom rebuilds the tables for a single
 * service. AdTables owns the objects, while AdServices holds plain pointers to them.
 */
#include "maker/base/ads/mediation/ad_tables.hpp"

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/device.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/ads/mediation/no_fill_wrapper.hpp"
#include "maker/base/config/app_config.hpp"

#include <limits>
#include <set>

namespace quillora {
namespace {

using engine::Log;

// Walks down the chain of nested causes. For an exception that carries none, rethrow_if_nested
// simply returns, which ends the recursion.
void LogInnerExceptions(const std::exception& outer) {
    try {
        std::rethrow_if_nested(outer);
    } catch (const std::exception& inner) {
        Log::Info("Inner Exception: {}", inner.what());
        LogInnerExceptions(inner);
    }
}

// Only a service whose Init returns is listed as started. One that throws is logged and left out,
// so AttachUnits finds no service for its units and drops them.
void Start(AdService& service) {
    try {
        service.Init();
        AdServices::ad_services.push_back(&service);
    } catch (const std::exception& error) {
        Log::Info("Failed to add ad service ID: {} with error: {}", service.title, error.what());
        LogInnerExceptions(error);
    }
}

AdData* FindUnit(const AppConfigAd& ad) {
    const auto unit = std::ranges::find_if(AdServices::unique_ads, [&ad](const AdData* each) {
        return each->ad_network_id == ad.ad_network_id && each->key == ad.key && each->type == ad.type;
    });
    return unit == AdServices::unique_ads.end() ? nullptr : *unit;
}

/// A unit belongs to one service at a time: a late load result of the one that had it before must not reach it.
void Attach(AdData& unit, AdService* service) {
    // Leaving the old list first also keeps a unit from being listed twice when it is attached to
    // the same service again.
    if (unit.ad_service) {
        std::erase(unit.ad_service->ads, &unit);
    }
    unit.ad_service = nullptr;
    if (service) {
        unit.SetAdService(*service);
        service->ads.push_back(&unit);
    }
}

// Code that walks the tables reads ad_service without a test, so units and locations without one
// must not stay in them.
void DropUnserved() {
    std::erase_if(AdServices::unique_ads, [](const AdData* unit) { return !unit->ad_service; });
    std::erase_if(AdServices::ad_locations, [](const AdLocation* location) { return !location->ad->ad_service; });
}

} // namespace

// The first entry that names the country wins at once, also over an earlier "all", which is only
// remembered. For the country "at", the entries "all" and then "DE;AT" give the second. Entries
// with an empty country are skipped, and without any match the result is empty.
std::optional<AppConfigAdImpressionRate> AdServices::GetAdImpressionRate(std::string_view country, int ad_service_id) {
    const auto is_players = [country](std::string_view code) { return engine::EqualsIgnoringCase(code, country); };
    std::optional<AppConfigAdImpressionRate> anywhere;
    for (const auto& network : AppConfig::settings->ad_rates_by_ad_network) {
        for (const AppConfigAdImpressionRate& rate : network.rates_by_country) {
            if (network.ad_service_id != ad_service_id || rate.country.empty()) {
                continue;
            }
            if (std::ranges::any_of(engine::Split(rate.country, ";"), is_players)) {
                return rate;
            }
            if (!anywhere && engine::EqualsIgnoringCase(rate.country, "all")) {
                anywhere = rate;
            }
        }
    }
    return anywhere;
}

AdService* FindAdService(const std::vector<AdService*>& services, int service_id) {
    const auto service = std::ranges::find(services, service_id, &AdService::service_id);
    return service == services.end() ? nullptr : *service;
}

AdService& AdTables::Keep(std::unique_ptr<AdService> service) {
    service->LogSDKVersions();
    return *_services.emplace_back(std::move(service));
}

void AdTables::StartNetworks() {
    // Inside the editor no network may be reached.
    if (engine::Device::Platform() == engine::RuntimePlatform::Editor) {
        return;
    }
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        const AppConfigAdNetworkSettings settings = network.SettingsOrDefault();
        // While age_over_kids_protection_limit is set, only networks with allow_no_comp may start.
        const bool suits_player = !PrivacySettings::age_over_kids_protection_limit || settings.allow_no_comp;
        AdService* service = FindAdService(AdServices::unintialized_ad_services, network.ad_network_id);
        if (!service || !settings.enabled || !suits_player) {
            continue;
        }
        service->SetData(network);
        service->SetAdImpressionRate(AdServices::GetAdImpressionRate(AppConfig::info->country, network.ad_network_id));
        // A service that already runs gets the new data and rate, but no second Init.
        if (!FindAdService(AdServices::ad_services, network.ad_network_id)) {
            Start(*service);
        }
    }
}

AdLocation& AdTables::AddLocation(const AppConfigLocation& place, const AppConfigAd& ad) {
    // A list keeps the addresses of its elements as it grows, which the pointers in AdServices
    // rely on. The caller still has to set the location's ad.
    _locations.push_back({.keyword = place.keyword,
                          .location_id = place.location_id,
                          .campaign_id = ad.campaign_id,
                          .ad_id = ad.ad_id,
                          .fill_rate = static_cast<double>(ad.fill_rate),
                          .priority = ad.priority});
    return *AdServices::ad_locations.emplace_back(&_locations.back());
}

void AdTables::AddLocations() {
    for (const AppConfigLocation& place : AppConfig::ads) {
        for (const std::optional<AppConfigAd>& entry : place.ad) {
            if (!entry || !entry->enabled) {
                continue;
            }
            const AppConfigAd& ad = *entry;
            AdLocation& location = AddLocation(place, ad);
            location.ad = FindUnit(ad);
            if (!location.ad) {
                location.ad = &_units.emplace_back(ad.ad_network_id, ad.key, ad.key_no_comp, ad.type, &location);
                AdServices::unique_ads.push_back(location.ad);
            }
            location.ad->UpdateAdLocation(location);
        }
    }
}

void AdTables::AttachUnits() {
    for (AdData* unit : AdServices::unique_ads) {
        Attach(*unit, FindAdService(AdServices::ad_services, unit->ad_network_id));
    }
    DropUnserved();
}

void AdTables::AddNoFillAds() {
    AdService& no_fill = Keep(std::make_unique<NoFillWrapper>());
    no_fill.Init();
    for (const AppConfigLocation& place : AppConfig::ads) {
        const auto first = std::ranges::find_if(place.ad, [](const auto& ad) { return ad.has_value(); });
        if (first == place.ad.end() || !AdData::IsFullScreenType((*first)->type)) {
            continue;
        }
        AdLocation& location = AddLocation(place, **first);
        // Sorts behind the configured ads. The fill rate is copied from the first ad, so the draw
        // can still bring this location to the front; SelectLocations then moves it back behind
        // the real ones.
        location.priority = std::numeric_limits<int>::max();
        location.ad = &_units.emplace_back(no_fill.service_id, "", "", (*first)->type, &location);
        location.ad->SetLoaded();
        Attach(*location.ad, &no_fill);
        AdServices::unique_ads.push_back(location.ad);
    }
    AdServices::ad_services.push_back(&no_fill);
}

void AdTables::ServeOnlyFrom(AdService& service) {
    // The units that leave the tables keep their service, so that the console's rows can still name it.
    for (AdData* unit : AdServices::unique_ads) {
        std::erase(unit->ad_service->ads, unit);
    }
    // With unique_ads empty, FindUnit cannot return an old unit, so AddLocations builds fresh
    // ones.
    AdServices::unique_ads.clear();
    AdServices::ad_locations.clear();
    AddLocations();
    std::set<std::string> types;
    for (AdData* unit : AdServices::unique_ads) {
        // insert reports true only for a type not seen yet. Of a video, a static and another video
        // unit, the first two get the service; the third gets none and is dropped with its
        // locations.
        Attach(*unit, types.insert(unit->type).second ? &service : nullptr);
    }
    DropUnserved();
}

} // namespace quillora
