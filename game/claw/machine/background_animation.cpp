#include "game/claw/machine/background_animation.hpp"

#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

} // namespace

BackgroundAnimation::BackgroundAnimation(Node& picture, const PropPath& path)
    : _picture(&picture), _path(path), _initialPosition(picture.LocalPosition()), _initialScale(picture.LocalScale()) {}

void BackgroundAnimation::UpdateManually() {
    const Vec2 left = (_hasChangedDirection ? _initialPosition : _path.targetPoint) - Vec2(_picture->LocalPosition());
    if (glm::dot(left, left) <= BackgroundAnimation::MAGNITUDE_THRESHOLD) {
        TurnOrRestart();
        return;
    }
    _picture->SetLocalPosition({Lerp(_initialPosition, _path.targetPoint, PingPong(_progress, 1)), 0});
    if (_path.swing) {
        _picture->SetLocalAngle(PingPong(_progress, BackgroundAnimation::SWING_LENGTH) *
                                    BackgroundAnimation::SWING_MULTIPLIER +
                                BackgroundAnimation::SWING_ROTATION_OFFSET);
    }
    _progress += _path.speed * Time::Delta();
}

void BackgroundAnimation::TurnOrRestart() {
    if (_path.pingPong) {
        _hasChangedDirection = !_hasChangedDirection;
        _picture->SetLocalScale(_initialScale * Vec3(_hasChangedDirection ? -1 : 1, 1, 1));
    } else {
        _picture->SetLocalPosition({_initialPosition, 0});
        _progress = 0;
    }
}

} // namespace lumbrook::claw
