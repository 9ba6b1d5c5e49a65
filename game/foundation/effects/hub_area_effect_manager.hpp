#pragma once

#include "game/foundation/effects/effects_manager.hpp"

#include <deque>
#include <optional>

namespace lumbrook {

/// The hub's effects manager. It hands out free trail indexes, and takes each back when its trail completes.
class HubAreaEffectManager final : public EffectsManager {
public:
    using EffectsManager::EffectsManager;

    void Init(engine::Camera& camera, engine::ui::RectTransform* persistentTrailTarget = nullptr) override;

    /// The index that has been free the longest, taken; false with -1 when none is free. Whoever takes one must spawn a
    /// trail with it.
    bool TryGetAvailableTrail(int& index);
    int AvailableTrailsCount() const { return static_cast<int>(_availableTrailIndexes.size()); }
    bool IsAllTrailsAvailable() const { return AvailableTrailsCount() == MaxTrailsCount(); }

private:
    void OnTrailSequenceComplete(int index, engine::Vec3 targetPosition) override;

    std::deque<int> _availableTrailIndexes;
};

} // namespace lumbrook
