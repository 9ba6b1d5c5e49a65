/*
 * Animates a ball through two nodes: its own carries the position, the picture carries scale,
 * angle and visibility, so it can grow or turn while it moves. RestAt stores the place that Bump
 * starts from and returns to, so it comes before any bump.
 */
#include "game/hub/toys/base/toy_ball.hpp"

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

ToyBall::ToyBall(Node& picture) : _picture(picture) {
    _picture.SetActive(false);
}

void ToyBall::RestAt(Vec3 position) {
    _rest = position;
    tween::Kill(GetNode());
    GetNode().SetPosition(position);
}

void ToyBall::Show(Seconds duration) {
    // Ends a Hide still under way, whose completion would switch the picture off again.
    tween::Kill(_picture);
    _picture.SetLocalScale(0);
    _picture.SetLocalAngle(0);
    _picture.SetActive(true);
    tween::Scale(_picture, 1, duration).SetEase(Ease::OutBack);
}

void ToyBall::Hide(Seconds duration, std::function<void()> onHidden) {
    tween::Kill(_picture);
    _picture.SetLocalScale(1);
    tween::Scale(_picture, 0, duration).SetEase(Ease::InBack).OnComplete([this, onHidden = std::move(onHidden)] {
        onHidden();
        _picture.SetActive(false);
    });
}

void ToyBall::Fly(const PathDef& path, Vec3 rotation, Seconds duration, Seconds delay, const Curve& ease) {
    // Flight and turn share duration, delay and ease to stay in step. RestAt stops only the
    // flight; Show or Hide stops the turn.
    tween::MoveAlong(GetNode(), path, duration).SetDelay(delay).SetEase(ease);
    tween::LocalRotate(_picture, rotation, duration).SetDelay(delay).SetEase(ease);
}

void ToyBall::Bump(Vec3 top, Seconds duration, Seconds delay, const Curve& ease) {
    // Always from the resting place: a bump that began in the air would leave the ball higher each time.
    const auto rise = [this, top](float share) { GetNode().SetPosition(LerpUnclamped(_rest, top, share)); };
    tween::Value(GetNode(), 0, 1, duration / 2, rise).SetDelay(delay).SetEase(ease).SetLoops(2, LoopType::Yoyo);
}

std::vector<Vec3> FlightPositions(const std::vector<Node*>& path) {
    std::vector<Vec3> positions;
    // An empty path, or one with a single node, gives no positions.
    for (std::size_t index = 1; index < path.size(); ++index) {
        positions.push_back(path[index]->Position());
    }
    return positions;
}

PathDef FlightAlong(const std::vector<Vec3>& positions) {
    return {positions, PathType::CubicBezier};
}

} // namespace lumbrook::hub
