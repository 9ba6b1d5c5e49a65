/*
 * Sets the lift, touch offset and running speeds of a blob, which the base controller reads
 * through virtual calls.
 */
#pragma once

#include "game/hub/characters/char_controller_base.hpp"

namespace lumbrook::hub {

/// A blob: it hops, and has no hands for chores.
class BlobCharController final : public CharControllerBase {
public:
    using CharControllerBase::CharControllerBase;

    lumbrook::CharType CharType() const override { return lumbrook::CharType::Blob; }
    float DragOffsetY() const override { return 0.25F; }
    // Comes to 0.25 * -1.6 = -0.4, and changes along with the drag offset.
    float InputOffsetY() const override { return DragOffsetY() * -1.6F; }
    // Lowest and highest speed; SetWalkType draws one between them when the blob is set to run.
    static constexpr engine::Vec2 RUN_SPEED_RANGE{1.75F, 1.85F};

    engine::Vec2 RunSpeedRange() const override { return RUN_SPEED_RANGE; }
    void Init(lumbrook::PombleType pombleType, IGridSystem& gridSystem,
              OccupiableObjectsMediator& occupiableObjectsMediator, IPomblesManager& pomblesManager,
              IEffectsManager& fxManager, const CharacterSoundsPackData& soundPack,
              const bubbles::HubData& talkBubbleData) override;
    CharAnimations GetCurrentWalkAnim(Directions direction) const override;
};

} // namespace lumbrook::hub
