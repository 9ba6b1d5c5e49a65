#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/shared/enums.hpp"

#include <span>

namespace lumbrook::hub {

/// Which blob two adults of a kind give. A row that names the area's first kind means a party.
class MatchSchemeData {
public:
    /// Each kind gives the next, and the last gives the first.
    explicit MatchSchemeData(std::span<const PombleType> chain) {
        for (std::size_t link = 0; link < chain.size(); ++link) {
            _schemes[chain[link]] = chain[(link + 1) % chain.size()];
        }
    }

    /// None for a kind of another area.
    std::optional<PombleType> GetBlobResultTypeFromAdults(PombleType adultType) const {
        const PombleType* result = _schemes.Find(adultType);
        return result ? std::optional(*result) : std::nullopt;
    }

private:
    engine::OrderedMap<PombleType, PombleType> _schemes;
};

} // namespace lumbrook::hub
