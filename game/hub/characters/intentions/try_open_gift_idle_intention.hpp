#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

class GiftBoxBase;

/// An adult steps up beside a closed gift box, tugs at it in vain, and gives up.
class TryOpenGiftIdleIntention final : public IntentionBase<engine::Ref<GiftBoxBase>> {
public:
    /// Near enough to the place to tug at the box.
    static constexpr float minDistance = 0.3F;
    /// How far from the box it stands.
    static constexpr float distanceFromGift = 1;

    using IntentionBase::IntentionBase;

    static constexpr CharAnimations OpenGiftLeftAnim = CharAnimations::TryOpenGiftLeft;
    static constexpr CharAnimations OpenGiftRightAnim = CharAnimations::TryOpenGiftRight;

    /// Slides to its place and does not walk there.
    bool IsInstant() const { return _isInstant; }
    void SetInstant(bool isInstant) { _isInstant = isInstant; }

    void Start() override;
    void End() override;
    void OnStateChange(IState* currentState, IState* newState) override;

private:
    void GoToGift();
    /// The place beside the box on the chosen side, if the grid has it and it is free.
    std::optional<engine::Vec3> TryGetPlace() const;
    void StartAnimation();
    void StopEndTimer();
    /// Gives up once the attempt has played.
    void EndIntention(engine::Seconds seconds);

    const engine::Vec3 leftDirection = engine::Normalized(engine::Vec3(-1, 0, 1));
    const engine::Vec3 rightDirection = engine::Normalized(engine::Vec3(1, 0, 1));
    engine::Vec3 _posAtGift{0};
    /// The side of the box on which it stands.
    Directions _selectedDirection = Directions::Left;
    engine::RoutineHandle _endTimer;
    bool _isInstant = false;
};

} // namespace lumbrook::hub
