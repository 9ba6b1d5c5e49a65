#pragma once

#include "game/hub/world/decorations/decoration.hpp"

#include <deque>
#include <functional>

namespace lumbrook {
class IEffectsManager;
class IMergeProgressData;
} // namespace lumbrook

namespace lumbrook::hub {

struct DecorationItemData {
    engine::Vec3 position{0};
    /// A negative x mirrors it.
    engine::Vec3 scale{1};
};

struct DecorationData {
    DecorationType type = DecorationType::Flags;
    std::vector<DecorationItemData> placementsInHub;
};

/// Puts up the decorations that the area's adults have earned, one popping up after another.
class RoomDecorationsManager final : public engine::Component, public IDecorationSpawner {
public:
    /// Makes a decoration of that type on a standing node.
    using Builder = std::function<Decoration&(engine::Node&, DecorationType)>;

    RoomDecorationsManager(std::vector<DecorationData> decorationsData, Builder builder)
        : _unspawnedDecorations(std::move(decorationsData)), _builder(std::move(builder)) {}

    void Init(const IMergeProgressData& progressData, IEffectsManager& fxManager);
    /// Adds those that are unlocked and not there yet.
    void SpawnDecorations();
    Decoration& SpawnDecoration(DecorationType type, engine::Vec3 position, bool isSequenceShown) override;

private:
    bool IsDecorationUnlocked(DecorationType type) const;
    Decoration& Place(DecorationType type, const DecorationItemData& placement, bool isSequenceShown);
    void RestartAppearSequence();
    engine::Routine ShowPendingDecorations();

    std::vector<DecorationData> _unspawnedDecorations;
    Builder _builder;
    const IMergeProgressData* _progressData = nullptr;
    IEffectsManager* _fxManager = nullptr;
    std::deque<engine::Ref<Decoration>> _pendingDecorations;
};

} // namespace lumbrook::hub
