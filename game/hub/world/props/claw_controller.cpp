/*
 * Runs the claw's errands one at a time, each as a coroutine that lowers the claw, raises it,
 * hides it and then frees it for the next. `_isBusy` is the gate: a request that finds it set
 * waits in `_queuedActions`, and requests are taken in order of arrival. The routine's waits time
 * the steps, while the tween's updates carry the object and redraw the pipe.
 */
#include "game/hub/world/props/claw_controller.hpp"

#include "engine/render/renderers/line_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/animation/claw/basic_claw_animator.hpp"
#include "game/foundation/animation/claw/claw_skin_data.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds DESCENT_TIME = 1;
// Shorter than the departure, which leaves about 1.2 - 0.8 = 0.4 seconds between the end of the
// ascent and the end of the errand.
constexpr Seconds ASCENT_TIME = 0.8F;
/// From touching the ground until the claw is free again.
constexpr Seconds DEPARTURE_TIME = 1.2F;
constexpr int QUEUED_SORTING_ORDER = 1;
constexpr float PIPE_DEPTH_OFFSET = 0.01F;

void Notify(const ClawActionInfo::Callback& callback, const Ref<Node>& object) {
    if (callback && object) {
        callback(*object);
    }
}

} // namespace

ClawController::ClawController(const Definition& definition)
    : RenderedObjectBase({definition.clawAnimator.GetNode().Get<SortingGroup>()}), pipe(definition.clawAnimator.Pipe()),
      pivot(definition.clawAnimator.Pivot()), _parts(definition) {}

void ClawController::Init() {
    // Requests that were still waiting are dropped, and none of their callbacks is called.
    _queuedActions.clear();
    UpdatePipeTop();
    DrawPipe();
    const ClawSkinData skin = ResourcesLoader::LoadClawSkinData(PlayerData().CurrentArea());
    _parts.clawAnimator.SetSkin(skin.PipeSprite(), skin.ClawSprites());
    _parts.visualObject.SetLocalPosition({0, _parts.hidePosY, 0});
    _parts.visualObject.SetActive(false);
}

void ClawController::OnDestroy() {
    _parts.clawAnimator.UnloadSkin();
}

bool ClawController::TryUseClawBase(ClawActionInfo action, int clawSortingOrder) {
    // Claims the claw and reads its former state in one step: the first caller sees false and goes
    // on, later ones see true and queue.
    if (std::exchange(_isBusy, true)) {
        _queuedActions.push_back(std::move(action));
        return false;
    }
    // A queued request gets here only when its turn comes, so its start is not reported while it
    // waits.
    Notify(action.Started(), action.ActionObject());
    SetSortingOrder(clawSortingOrder);
    StartRoutine(RunErrand(std::move(action)));
    return true;
}

bool ClawController::TryPlaceObject(Node& object, Vec3 position, Vec3 clawOffset, ClawActionInfo::Callback onStart,
                                    ClawActionInfo::Callback onComplete, ClawActionInfo::Callback onPlaceOnGround,
                                    int clawSortingOrder) {
    return TryUseClawBase(ClawActionInfo(ClawActionType::Place, object, position, clawOffset, std::move(onStart),
                                         std::move(onComplete), std::move(onPlaceOnGround)),
                          clawSortingOrder);
}

bool ClawController::TryPickUpObject(Node& object, Vec3 clawOffset, ClawActionInfo::Callback onStart,
                                     ClawActionInfo::Callback onComplete, ClawActionInfo::Callback onPickUpFromGround,
                                     int clawSortingOrder) {
    // The position stored here does not steer the claw, as `RunErrand` reads the object's position
    // anew.
    return TryUseClawBase(ClawActionInfo(ClawActionType::PickUp, object, object.Position(), clawOffset,
                                         std::move(onStart), std::move(onComplete), std::move(onPickUpFromGround)),
                          clawSortingOrder);
}

// `action` is taken by value so that the coroutine owns it across its waits, after the caller has
// returned.
Routine ClawController::RunErrand(ClawActionInfo action) {
    // The object may be destroyed at any point of the errand. The claw then goes on empty and is free at its end.
    const Ref<Node> object = action.ActionObject();
    // Even with nothing to do the claw must be freed, or it would stay busy and the queue would
    // stall.
    if (!object) {
        PutClawAway();
        TakeNextErrand();
        co_return;
    }
    const bool isPlacing = action.ClawActionType() == ClawActionType::Place;
    BasicClawAnimator& animator = _parts.clawAnimator;

    movingObject = object;
    clawOffset = action.Offset();
    // For a target of (2, 0, 5) and an offset of (0, 1, 0) the node stands at (2, 1, 5);
    // `MoveVisual` subtracts the offset again, so the object reaches (2, 0, 5).
    GetNode().SetPosition((isPlacing ? action.Position() : object->Position()) + clawOffset);
    UpdatePipeTop();
    _parts.visualObject.SetActive(true);
    object->SetActive(true);
    animator.ToggleAnimator(true);
    if (isPlacing) {
        animator.PlayReleaseAnimation();
    } else {
        animator.PlayGrabAnimation(object.Get());
    }

    MoveVisual(0, DESCENT_TIME, Ease::OutSine, isPlacing ? object : nullptr);
    co_await WaitSeconds(DESCENT_TIME);
    // The wait and the tween run separately, so the descent is finished off before the ground is
    // reported and a second move starts on the same node.
    tween::Complete(_parts.visualObject);
    // For a pick-up this holds the callback given as `onPickUpFromGround`.
    Notify(action.PlacedOnGround(), object);
    MoveVisual(_parts.hidePosY, ASCENT_TIME, Ease::InSine, isPlacing ? nullptr : object);
    co_await WaitSeconds(DEPARTURE_TIME);

    // Out of sight before the errand is reported done.
    PutClawAway();
    if (object && isPlacing) {
        object->SetPosition(action.Position());
    } else if (object) {
        // A picked-up object is only hidden here, not destroyed.
        object->SetActive(false);
    }
    // The claw still counts as busy during this callback, so a request made from it joins the end
    // of the queue.
    Notify(action.Completed(), object);
    TakeNextErrand();
}

void ClawController::PutClawAway() {
    _parts.clawAnimator.PlayIdleAnimation();
    _parts.clawAnimator.ToggleAnimator(false);
    _parts.visualObject.SetActive(false);
}

void ClawController::TakeNextErrand() {
    movingObject = nullptr;
    // Must come before the next request is taken, or `TryUseClawBase` would only queue it again.
    _isBusy = false;
    if (!_queuedActions.empty()) {
        ClawActionInfo next = std::move(_queuedActions.front());
        _queuedActions.pop_front();
        TryUseClawBase(std::move(next), QUEUED_SORTING_ORDER);
    }
}

void ClawController::MoveVisual(float height, Seconds duration, Ease ease, Ref<Node> carried) {
    // The reference is checked at each update, so if the object is destroyed on the way the pipe
    // is still drawn.
    const auto follow = [this, carried] {
        if (carried) {
            carried->SetPosition(_parts.visualObject.Position() - clawOffset);
        }
        DrawPipe();
    };
    // Puts the object and the pipe in place at once, without waiting for the tween's first update.
    follow();
    tween::LocalMoveY(_parts.visualObject, height, duration).SetEase(ease).OnUpdate(follow);
}

void ClawController::UpdatePipeTop() {
    const Vec3 local = pivot.LocalPosition();
    ropePositions[1] = pivot.LocalToWorld({local.x, _parts.hidePosY, local.z});
}

// Sets only the lower end. The top stays as `UpdatePipeTop` left it, so that must run first
// whenever the node has been moved.
void ClawController::DrawPipe() {
    // Just behind the claw's hanging point, so the head covers the pipe's end.
    ropePositions[0] = pivot.Position() + Vec3(0, 0, PIPE_DEPTH_OFFSET);
    pipe.SetPoints({ropePositions.begin(), ropePositions.end()});
}

} // namespace lumbrook::hub
