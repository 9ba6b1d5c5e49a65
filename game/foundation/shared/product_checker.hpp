#pragma once

namespace lumbrook {

/// The one question that the game asks before any ad.
class IProductChecker {
public:
    virtual ~IProductChecker() = default;

    virtual bool IsNoAdsEnabled() const = 0;
};

/// The game's own checker: ads are off when the configuration, the ad mediation or the club says so.
const IProductChecker& ProductChecker();

} // namespace lumbrook
