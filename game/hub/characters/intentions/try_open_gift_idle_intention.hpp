#pragma once

#include "game/foundation/shared/enums.hpp"
#include "game/hub/characters/animation/char_animations.hpp"
#include "game/hub/characters/intentions/intention_base.hpp"

namespace lumbrook::hub {

class GiftBoxBase;

/// An adult steps up beside a closed gift box, tugs at it in vain, and gives up.
class TryOpenGiftIdleIntention final : public IntentionBase<engine::Ref<GiftBoxBase>> {
public:
    static constexpr float MIN_DISTANCE = 0.3F;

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
    /// The place beside the box on the chosen side, if it is free and leads back onto open floor.
    std::optional<engine::Vec3> TryGetPlace() const;
    void StartAnimation();
    void StopEndTimer();
    /// Gives up once the attempt has played.
    void EndIntention(engine::Seconds seconds);

    engine::Vec3 _posAtGift{0};
    /// The side of the box on which it stands.
    Directions _selectedDirection = Directions::Left;
    engine::RoutineHandle _endTimer;
    bool _isInstant = false;
};

} // namespace lumbrook::hub
