#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace lumbrook::hub {

/// From `ThresholdCharacterAmount` characters on, that many are kept alive, and beyond them only
/// `SameCharacterAmount` of each kind and stage.
class CharacterThresholdInfo {
public:
    constexpr CharacterThresholdInfo(int thresholdCharacterAmount, int sameCharacterAmount)
        : _thresholdCharacterAmount(thresholdCharacterAmount), _sameCharacterAmount(sameCharacterAmount) {}

    constexpr int ThresholdCharacterAmount() const { return _thresholdCharacterAmount; }
    constexpr int SameCharacterAmount() const { return _sameCharacterAmount; }

    bool operator==(const CharacterThresholdInfo&) const = default;

private:
    int _thresholdCharacterAmount;
    int _sameCharacterAmount;
};

/// How many live characters a device with a given memory can afford. One serves the whole scene: a second one removes
/// itself. It fills its table as soon as it is made, so that the table is ready before anything in the scene starts.
class CharacterThresholdController final : public engine::Component {
public:
    /// Megabytes of system memory, each the top of a band.
    static constexpr int LOW_RAM = 1536;
    static constexpr int MEDIUM_RAM = 1536;
    static constexpr int HIGH_RAM = 2048;
    static constexpr int ULTRA_RAM = 3072;

    /// None before the scene has made one.
    static CharacterThresholdController* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    /// Ascending, from 0.
    const std::vector<CharacterThresholdInfo>& CharacterThresholds() const { return _characterThresholds; }
    /// Refills the table for a device with that much memory.
    void CalculateCharacterThreshold(int memoryMegabytes);
    /// The last row whose threshold the count has reached.
    CharacterThresholdInfo GetSameCharacterLimit(int characterCount) const;

private:
    std::vector<CharacterThresholdInfo> _characterThresholds;
};

} // namespace lumbrook::hub
