/*
 * Decides whether a location has an ad to show and in which order to try its ads. Both answers
 * start from the showable locations of a keyword. HasCandidate leaves the shared ad_priorities
 * alone, while SelectLocations draws at random and may use up one of their entries.
 */
#include "maker/base/ads/mediation/location_selector.hpp"

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "maker/base/ads/ad_service.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/analytics/quill_pulse_listener.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/console/debug_error_text.hpp"
#include "maker/base/debug/debug_console.hpp"

namespace quillora {
namespace {

constexpr int DRAW_STEPS = 65536;

int NetworkOf(const AdLocation* location) {
    return location->ad->ad_network_id;
}

bool IsReal(const AdLocation* location) {
    return NetworkOf(location) != AdService::SERVICE_NO_FILL;
}

// Video is tested first, so rewarded_ads_enabled alone decides there. Types that are neither
// full-screen nor static are allowed under either setting.
bool IsTypeAllowed(std::string_view type) {
    if (type == AdData::TYPE_VIDEO) {
        return AppConfig::settings->rewarded_ads_enabled;
    }
    const bool interrupts = AdData::IsFullScreenType(type) || type == AdData::TYPE_STATIC;
    return !interrupts || AppConfig::settings->interstitial_ads_enabled;
}

std::vector<AdLocation*> ShowableAt(std::string_view keyword) {
    std::vector<AdLocation*> found;
    std::ranges::copy_if(AdServices::ad_locations, std::back_inserter(found), [keyword](const AdLocation* location) {
        return location->keyword.getKeyword() == keyword && location->ad->IsShowable();
    });
    return found;
}

void DrawFirstByFillRate(std::vector<AdLocation*>& candidates) {
    double total = 0;
    for (const AdLocation* candidate : candidates) {
        total += candidate->fill_rate;
    }
    // With rates 10, 30 and 60, a random 32768 gives a draw of 50; the sums run 10, 40, 100, so
    // the third candidate swaps places with the first. If all rates are 0, the draw is 0 and the
    // first stays.
    const double draw = total * engine::Random::Range(0, DRAW_STEPS - 1) / DRAW_STEPS;
    double reached = 0;
    for (AdLocation*& candidate : candidates) {
        reached += candidate->fill_rate;
        if (draw <= reached) {
            return std::swap(candidate, candidates.front());
        }
    }
}

} // namespace

void AdServices::DisplayError(std::string_view keyword) {
    engine::Log::Error("App config does not contain any enabled ads for '{}' keyword", keyword);
    DebugErrorText::Show("Ad Services Error. Check Console!");
}

bool LocationSelector::HasCandidate(std::string_view keyword, bool skipNoFill) {
    return std::ranges::any_of(ShowableAt(keyword), [skipNoFill](const AdLocation* location) {
        return IsTypeAllowed(location->ad->type) && (!skipNoFill || IsReal(location));
    });
}

void LocationSelector::CheckIfLocationIsCorrect(std::string_view keyword) {
    const auto place = std::ranges::find(AppConfig::ads, keyword, &AppConfigLocation::keyword);
    // Silent for a keyword that is not configured, and for one whose enabled ads are merely not
    // loaded. An empty ad list is reported.
    if (place == AppConfig::ads.end() ||
        std::ranges::any_of(place->ad, [](const auto& ad) { return ad && ad->enabled; })) {
        return;
    }
    AdServices::DisplayError(keyword);
    QuillPulseListener::TrackAdMisconfiguration(place->keyword, place->ad);
}

void LocationSelector::ReadPriorities(const std::vector<AppConfigAdPriorities>& priorities) {
    for (const AppConfigAdPriorities& entry : priorities) {
        AdServices::ad_priorities[entry.type] = entry.ad_networks;
    }
}

std::vector<AdLocation*> LocationSelector::SelectLocations(std::string_view keyword) {
    std::vector<AdLocation*> candidates = ShowableAt(keyword);
    if (candidates.size() > 1) {
        // Later steps overrule earlier ones. If the sort gives A, B and a no-fill N, and N is
        // drawn, the swap leaves N, B, A; without a listed network the partition then yields B, A,
        // N.
        std::ranges::stable_sort(candidates, {}, &AdLocation::priority);
        DrawFirstByFillRate(candidates);
        PreferListedNetwork(candidates);
        std::ranges::stable_partition(candidates, IsReal);
    }
    return candidates;
}

void LocationSelector::PreferListedNetwork(std::vector<AdLocation*>& candidates) {
    std::vector<int>& networks = AdServices::ad_priorities[candidates.front()->ad->type];
    for (auto network = networks.begin(); network != networks.end(); ++network) {
        // With networks 7 and 3 listed and candidates from 5 and 3, 7 keeps its turn, while 3
        // moves to the front and is erased. Erasing invalidates the iterator, so the loop has to
        // end there.
        if (const auto listed = std::ranges::find(candidates, *network, NetworkOf); listed != candidates.end()) {
            std::swap(*listed, candidates.front());
            networks.erase(network);
            return;
        }
    }
}

} // namespace quillora
