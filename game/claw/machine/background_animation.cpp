#include "game/claw/machine/background_animation.hpp"

#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace lumbrook::claw {
namespace {

using namespace engine;

/// A squared distance.
constexpr float MAGNITUDE_THRESHOLD = 0.01f;
constexpr float SWING_LENGTH = 0.05f;
constexpr float SWING_MULTIPLIER = 100;
constexpr float SWING_ROTATION_OFFSET = -2.5f;

} // namespace

BackgroundAnimation::BackgroundAnimation(Node& picture, const PropPath& path)
    : _picture(&picture), _path(path), _initialPosition(picture.LocalPosition()), _initialScale(picture.LocalScale()) {}

void BackgroundAnimation::UpdateManually() {
    const Vec2 left = (_hasChangedDirection ? _initialPosition : _path.targetPoint) - Vec2(_picture->LocalPosition());
    if (glm::dot(left, left) <= MAGNITUDE_THRESHOLD) {
        TurnOrRestart();
        return;
    }
    _picture->SetLocalPosition({Lerp(_initialPosition, _path.targetPoint, PingPong(_progress, 1)), 0});
    if (_path.swing) {
        _picture->SetLocalAngle(PingPong(_progress, SWING_LENGTH) * SWING_MULTIPLIER + SWING_ROTATION_OFFSET);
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
