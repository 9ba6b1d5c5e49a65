#pragma once

#include "maker/base/ads/ad_service.hpp"

namespace quillora {

/// The last candidate at every full-screen location. It shows nothing, and only notes that no network had an ad.
class NoFillWrapper final : public AdService {
public:
    /// Seconds between two notes of no fill.
    static constexpr float EVENT_TIMEOUT = 10;
    static constexpr int MAX_EVENTS_PER_SESSION = 10;

    /// In unscaled seconds.
    float nextEventAvailableAt = 0;
    float eventsPerSession = 0;

    NoFillWrapper();

    void Init() override { AdService::Init(); }
    bool ShowAd(AdData& ad) override;
};

} // namespace quillora
