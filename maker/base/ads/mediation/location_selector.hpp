#pragma once

#include "maker/base/ads/ad_location.hpp"
#include "maker/base/config/app_config_settings.hpp"

#include <map>

namespace quillora {

/// Finds the locations of `AdServices` that could show an ad at a keyword, and the order in which to try them.
class LocationSelector {
public:
    /// Whether one of them is of a type that the configuration allows just now.
    static bool HasCandidate(std::string_view keyword, bool skipNoFill);
    /// Reports a keyword that is configured with disabled ads only.
    static void CheckIfLocationIsCorrect(std::string_view keyword);

    void ReadPriorities(const std::vector<AppConfigAdPriorities>& priorities);
    /// Each selection uses up at most one entry of the priority lists.
    std::vector<AdLocation*> SelectLocations(std::string_view keyword);

private:
    void PreferListedNetwork(std::vector<AdLocation*>& candidates);
};

} // namespace quillora
