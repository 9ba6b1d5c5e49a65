#pragma once

#include <optional>

namespace lumbrook {
class CharsSavedDataManagerBase;
}

namespace lumbrook::hub {

/// A blob or a capsule counts as one, and an adult as the two blobs that it was made of.
int CountBlobs(const CharsSavedDataManagerBase& chars);

/// The factor that helps a nearly empty area along: all of `bonus` up to two blobs, falling to a tenth of it at
/// `blobsCountLimit`, which is above 2. Past the limit only a complete area has one.
std::optional<float> TryGetEnergyMultiplier(int blobsCount, int blobsCountLimit, float bonus, bool isAreaComplete);

} // namespace lumbrook::hub
