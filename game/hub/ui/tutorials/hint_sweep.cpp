/*
 * Runs a routine on the hint that slides it from a character to a goal and repeats until the
 * character is brought there. Both start methods stop the previous sweep first, so two routines
 * never compete for the hint's position. `Sweep` reads both positions anew on each moving frame,
 * so the path follows targets that move.
 */
#include "game/hub/ui/tutorials/hint_sweep.hpp"

#include "engine/scene/node.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/ui/hint.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

/// Towards the camera.
constexpr Vec3 HINT_OFFSET{0, 0.5F, -0.5F};
// Compared with a squared length to avoid a square root; the actual distance is about 0.71 units.
constexpr float ARRIVED_DISTANCE_SQUARED = 0.5F;

bool HasArrived(const Node& dragged, const Node& goal) {
    const Vec3 gap = goal.Position() - dragged.Position();
    return glm::dot(gap, gap) < ARRIVED_DISTANCE_SQUARED;
}

} // namespace

void HintSweep::Start(CharControllerBase& from, CharControllerBase& to) {
    Stop();
    _routine = _hint.StartRoutine(Sweep(from.Handle(), to.Handle(), true));
}

void HintSweep::StartToObject(CharControllerBase& from, const TouchableObjectBase& to) {
    Stop();
    _routine = _hint.StartRoutine(Sweep(from.Handle(), to, false));
}

Routine HintSweep::Sweep(Ref<const TouchableObjectBase> from, Ref<const TouchableObjectBase> to, bool endsAtCenter) {
    Hint::HintAnimator& hand = _hint.Animator();
    float progress = 0;
    // Both references are tested again after each frame, before they are used, so the loop ends
    // once either target is gone.
    while (from && to) {
        if (progress < 1) {
            // Speed is in sweeps per second: at 0.5, a frame of 0.1 s adds 0.05, so a sweep takes
            // two seconds. The cap keeps the hand from overshooting.
            progress = std::min(1.F, progress + Time::Delta() * _moveSpeed);
            const Vec3 end = endsAtCenter ? to->GetCenterPosition() : to->GetNode().Position();
            _hint.GetNode().SetPosition(glm::mix(from->GetCenterPosition(), end, progress) + HINT_OFFSET);
        } else if (!HasArrived(from->GetNode(), to->GetNode())) {
            hand.PlayAnimation(HintAnimations::Idle, 0, true);
            // The hand jumps back to the start on the next frame. This also happens when a
            // character that had arrived is dragged away again.
            progress = 0;
        } else if (!hand.IsAnimationPlayedOnTrack(HintAnimations::Tap, 0)) {
            hand.PlayAnimation(HintAnimations::Tap, 0, true);
        }
        co_await NextFrame();
    }
}

} // namespace lumbrook::hub
