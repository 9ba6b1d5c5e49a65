#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/world/beach/dj_state.hpp"

namespace lumbrook::hub {

/// An animal by the DJ booth. It follows the DJ's state from its own place, and while the DJ rests it may stroll.
/// The walks are drawn facing left.
class NonInteractableHouseChar : public engine::Component {
public:
    struct Stroll {
        /// World units a second.
        float walkSpeed = 1;
        /// The two turning points, from its own place.
        engine::Vec2 minMaxXPositions{0};
    };

    explicit NonInteractableHouseChar(const Stroll& stroll) : _stroll(stroll), _defaultX(GetNode().Position().x) {}

    /// One that is out on a stroll comes back first.
    void Follow(DJState djState);
    virtual void UpdateManually() {}

protected:
    /// These three play at its own place.
    virtual void PlayIdleAnimation() = 0;
    virtual void PlayActiveAnimation() = 0;
    virtual void PlayPartyAnimation() = 0;
    virtual void PlayPartyEndAnimation() {}
    virtual void PlayWalkAnimation() = 0;

private:
    enum class States { Idle, Active, Walking, Party };

    void EnterDJState();
    void SetX(float x);
    void WalkTo(float x, std::function<void()> onComplete);
    void WalkToDefaultPosition(std::function<void()> onComplete = {});
    void WalkFromSideToSide();

    Stroll _stroll;
    float _defaultX;
    DJState _djState = DJState::Idle;
    States _state = States::Idle;
    bool _inDefaultPos = true;
    engine::Tween _moveTween;
};

} // namespace lumbrook::hub
