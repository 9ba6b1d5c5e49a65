/*
 * Moves a picture between its starting place and a target point, and either turns it round at each
 * end or puts it back at the start. `Init` has to run before the first `UpdateManually`, since the
 * path and the mirrored scale are both worked out from what it records.
 */
#include "game/claw/machine/background_animation.hpp"

#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

namespace lumbrook::claw {

using namespace engine;

void BackgroundAnimation::Init() {
    initialScale = Picture().LocalScale();
    initialPosition = Picture().LocalPosition();
    progress = 0;
    hasChangedDirection = false;
}

void BackgroundAnimation::UpdateManually() {
    const Vec2 start(initialPosition);
    const Vec2 target(targetPoint->LocalPosition());
    const Vec2 left = (hasChangedDirection ? start : target) - Vec2(Picture().LocalPosition());
    if (glm::dot(left, left) <= BackgroundAnimation::MAGNITUDE_THRESHOLD) {
        TurnOrRestart();
        return;
    }
    Picture().SetLocalPosition({Lerp(start, target, PingPong(progress, 1)), 0});
    if (swing) {
        // The angle runs between -2.5 and 2.5: a progress of 0.07 folds back to 0.03, which gives
        // 0.03 * 100 - 2.5 = 0.5.
        Picture().SetLocalAngle(PingPong(progress, BackgroundAnimation::SWING_LENGTH) *
                                    BackgroundAnimation::SWING_MULTIPLIER +
                                BackgroundAnimation::SWING_ROTATION_OFFSET);
    }
    progress += speed * Time::Delta();
}

void BackgroundAnimation::TurnOrRestart() {
    if (pingPong) {
        // `progress` runs on past 1, where `PingPong` leads back: 1.25 gives 0.75.
        hasChangedDirection = !hasChangedDirection;
        Picture().SetLocalScale(initialScale * Vec3(hasChangedDirection ? -1 : 1, 1, 1));
    } else {
        Picture().SetLocalPosition({Vec2(initialPosition), 0});
        progress = 0;
    }
}

} // namespace lumbrook::claw
