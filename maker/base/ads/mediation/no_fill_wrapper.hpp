#pragma once

#include "maker/base/ads/ad_service.hpp"

namespace quillora {

/// The last candidate at every full-screen location. It shows nothing, and only notes that no network had an ad.
class NoFillWrapper final : public AdService {
public:
    NoFillWrapper();

    bool ShowAd(AdData& ad) override;

private:
    double _nextEventAvailableAt = 0;
    int _eventsPerSession = 0;
};

} // namespace quillora
