#pragma once

#include <vector>

namespace lumbrook::hub {

/// From `thresholdCharacterAmount` characters on, that many are kept alive, and beyond them only
/// `sameCharacterAmount` of each kind and stage.
struct CharacterThresholdInfo {
    int thresholdCharacterAmount = 0;
    int sameCharacterAmount = 0;

    bool operator==(const CharacterThresholdInfo&) const = default;
};

/// How many live characters a device with a given memory can afford.
class CharacterThresholdController {
public:
    explicit CharacterThresholdController(int memoryMegabytes);

    CharacterThresholdInfo GetSameCharacterLimit(int characterCount) const;

private:
    /// Ascending, from 0.
    std::vector<CharacterThresholdInfo> _characterThresholds;
};

} // namespace lumbrook::hub
