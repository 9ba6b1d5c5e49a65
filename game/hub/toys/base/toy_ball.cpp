#include "game/hub/toys/base/toy_ball.hpp"

#include "engine/tween/tweens.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds BALL_APPEAR_ANIM_DURATION = 0.45F;
constexpr Seconds BALL_HIDE_ANIM_DURATION = 0.15F;

} // namespace

ToyBall::ToyBall(Node& picture, Curve moveEase) : _picture(picture), _moveEase(std::move(moveEase)) {
    _picture.SetActive(false);
}

void ToyBall::RestAt(Vec3 position) {
    _rest = position;
    tween::Kill(GetNode());
    GetNode().SetPosition(position);
}

void ToyBall::Show() {
    tween::Kill(_picture);
    _picture.SetLocalScale(0);
    _picture.SetLocalAngle(0);
    _picture.SetActive(true);
    tween::Scale(_picture, 1, BALL_APPEAR_ANIM_DURATION).SetEase(Ease::OutBack);
    ResetPosition();
}

void ToyBall::Hide() {
    tween::Kill(_picture);
    _picture.SetLocalScale(1);
    tween::Scale(_picture, 0, BALL_HIDE_ANIM_DURATION).SetEase(Ease::InBack).OnComplete([this] {
        ResetPosition();
        _picture.SetActive(false);
    });
}

void ToyBall::Fly(const PathDef& path, float angle, Seconds duration, Seconds delay) {
    tween::MoveAlong(GetNode(), path, duration).SetDelay(delay).SetEase(_moveEase);
    tween::LocalRotate(_picture, {0, 0, angle}, duration).SetDelay(delay).SetEase(_moveEase);
}

void ToyBall::Bump(Vec3 top, Seconds duration, Seconds delay) {
    // Always from the resting place: a bump that began in the air would leave the ball higher each time.
    const auto rise = [this, top](float share) { GetNode().SetPosition(LerpUnclamped(_rest, top, share)); };
    tween::Value(GetNode(), 0, 1, duration / 2, rise).SetDelay(delay).SetEase(_moveEase).SetLoops(2, LoopType::Yoyo);
}

} // namespace lumbrook::hub
