#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/world/beach/dj_state.hpp"

namespace lumbrook::hub {

class BeachHouseController;

/// An animal by the DJ booth. It follows the DJ's state from its own place, and while the DJ rests it may stroll.
/// The walks are drawn facing left.
class NonInteractableHouseChar : public engine::Component {
public:
    enum class States { Idle, Active, Walking, Party };

    struct Stroll {
        /// World units a second.
        float walkSpeed = 1;
        /// The two turning points, from its own place.
        engine::Vec2 minMaxXPositions{0};
    };

    explicit NonInteractableHouseChar(const Stroll& stroll) : _stroll(stroll), _defaultPosition(GetNode().Position()) {}

    /// The house whose DJ it follows.
    void Init(const BeachHouseController& house);
    /// The DJ's three states. Leaving a set plays the end of it first; one that is out on a stroll comes back first.
    void PlayIdle();
    void PlayActive();
    void PlayParty();

protected:
    /// Each says whether the animal shows that look now. The base walks it home first where it has to, and at rest
    /// may send it on a stroll instead.
    virtual bool PlayActiveAnimation();
    virtual bool PlayIdleAnimation();
    virtual void PlayPartyEndAnimation(std::function<void()> onComplete);
    virtual bool PlayPartyAnimation();
    /// Back at its place it takes up the DJ's state of the moment.
    virtual void ArrivedInDJSpot();
    virtual void ChangeState(States state);
    void SetX(float x);
    /// Its own place at the booth is where it stands now.
    void TakeDefaultPosition() { _defaultPosition = GetNode().Position(); }
    /// The x of its own place.
    float DefaultX() const { return _defaultPosition.x; }
    virtual void WalkTo(float x, std::function<void()> onComplete);

private:
    void WalkToDefaultPosition(std::function<void()> onComplete = {});
    void WalkFromSideToSide(std::function<void()> onComplete);

    Stroll _stroll;
    engine::Vec3 _defaultPosition;
    const BeachHouseController* _houseController = nullptr;
    engine::Tween _moveTween;
    States _lastState = States::Idle;
    States _state = States::Idle;
    bool _inDefaultPos = true;
};

} // namespace lumbrook::hub
