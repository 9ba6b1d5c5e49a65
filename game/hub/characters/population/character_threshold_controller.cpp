#include "game/hub/characters/population/character_threshold_controller.hpp"

namespace lumbrook::hub {
namespace {

constexpr int MEDIUM_RAM = 1536;
constexpr int HIGH_RAM = 2048;
constexpr int ULTRA_RAM = 3072;

std::vector<CharacterThresholdInfo> CalculateCharacterThreshold(int memoryMegabytes) {
    if (memoryMegabytes > ULTRA_RAM) {
        return {{0, 30}, {30, 4}, {40, 5}};
    }
    if (memoryMegabytes > HIGH_RAM) {
        return {{0, 20}, {20, 3}, {30, 4}};
    }
    if (memoryMegabytes > MEDIUM_RAM) {
        return {{0, 10}, {10, 2}, {20, 3}};
    }
    return {{0, 10}, {10, 2}};
}

} // namespace

CharacterThresholdController::CharacterThresholdController(int memoryMegabytes)
    : _characterThresholds(CalculateCharacterThreshold(memoryMegabytes)) {}

CharacterThresholdInfo CharacterThresholdController::GetSameCharacterLimit(int characterCount) const {
    CharacterThresholdInfo limit = _characterThresholds.front();
    for (const CharacterThresholdInfo& row : _characterThresholds) {
        if (characterCount >= row.thresholdCharacterAmount) {
            limit = row;
        }
    }
    return limit;
}

} // namespace lumbrook::hub
