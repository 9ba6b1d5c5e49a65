/*
 * Turns the device's memory into a short table of crowd limits and answers lookups in it. The
 * first component to be created claims the shared instance and fills the table; a later one
 * destroys its own node instead. A lookup starts from the first row unconditionally, so the table
 * must have been filled before.
 */
#include "game/hub/characters/population/character_threshold_controller.hpp"

#include "engine/platform/device.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

Ref<CharacterThresholdController> instance;

} // namespace

CharacterThresholdController* CharacterThresholdController::Instance() {
    return instance.Get();
}

void CharacterThresholdController::OnCreate() {
    if (instance && instance.Get() != this) {
        GetNode().Destroy();
        return;
    }
    instance = this;
    CalculateCharacterThreshold(Device::MemoryMegabytes());
}

void CharacterThresholdController::OnDestroy() {
    // A duplicate that destroyed itself comes through here too and must not clear the reference to
    // the one in use.
    if (instance.Get() == this) {
        instance = nullptr;
    }
}

void CharacterThresholdController::CalculateCharacterThreshold(int memoryMegabytes) {
    _characterThresholds.clear();
    if (memoryMegabytes > ULTRA_RAM) {
        _characterThresholds = {{0, 30}, {30, 4}, {40, 5}};
    } else if (memoryMegabytes > HIGH_RAM) {
        _characterThresholds = {{0, 20}, {20, 3}, {30, 4}};
    } else if (memoryMegabytes > MEDIUM_RAM) {
        _characterThresholds = {{0, 10}, {10, 2}, {20, 3}};
    } else {
        // Up to and with `LOW_RAM`.
        _characterThresholds = {{0, 10}, {10, 2}};
    }
}

CharacterThresholdInfo CharacterThresholdController::GetSameCharacterLimit(int characterCount) const {
    CharacterThresholdInfo limit = _characterThresholds.front();
    // With rows at 0, 20 and 30, a count of 19 gives the first row, 20 the second and 35 the
    // third.
    for (const CharacterThresholdInfo& row : _characterThresholds) {
        if (characterCount >= row.ThresholdCharacterAmount() && limit.ThresholdCharacterAmount() < characterCount) {
            limit = row;
        }
    }
    return limit;
}

} // namespace lumbrook::hub
