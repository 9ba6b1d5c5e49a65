/*
 * Sets the lift, touch offset and running speeds of an adult; the walk animations stay those of
 * the base.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// An adult.
class CharController final : public CharControllerBase {
public:
    using CharControllerBase::CharControllerBase;

    lumbrook::CharType CharType() const override { return lumbrook::CharType::Adult; }
    float DragOffsetY() const override { return 0.1F; }
    // Comes to 0.1 * -0.6 = -0.06, below zero like the blob's.
    float InputOffsetY() const override { return DragOffsetY() * -0.6F; }
    // Starts lower than the blob's range but ends at the same 1.85, so running adults differ more
    // in speed.
    static constexpr engine::Vec2 RUN_SPEED_RANGE{1.45F, 1.85F};

    engine::Vec2 RunSpeedRange() const override { return RUN_SPEED_RANGE; }
    void Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
              OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
              IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
              const bubbles::HubData& talkBubbleData) override;
};

} // namespace lumbrook::hub
