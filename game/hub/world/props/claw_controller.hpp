#pragma once

#include "engine/tween/ease.hpp"
#include "game/foundation/animation/claw/claw_action_info.hpp"
#include "game/hub/world/objects/rendered_object_base.hpp"

#include <array>
#include <deque>

namespace engine {
class LineRenderer;
}

namespace lumbrook {
class BasicClawAnimator;
}

namespace lumbrook::hub {

/// The claw that comes down from above the screen to set an object down or to take one away. An errand takes 2.2
/// seconds, with the claw at the ground after 1.
class ClawController final : public RenderedObjectBase {
public:
    struct Definition {
        BasicClawAnimator& clawAnimator;
        /// At local height 0 the claw is down, and at `hidePosY` it is out of sight.
        engine::Node& visualObject;
        float hidePosY = 0;
    };

    explicit ClawController(const Definition& definition);

    /// The pipe, drawn between `ropePositions`.
    engine::LineRenderer& pipe;
    /// The claw's hanging point.
    engine::Node& pivot;
    /// The object that is being carried; none when the claw is idle, or when the object went on the way.
    engine::Ref<engine::Node> movingObject;
    /// Between the claw and the object that it carries.
    engine::Vec3 clawOffset{0};
    /// The pipe's end points: at the claw's hanging point, and at the top.
    std::array<engine::Vec3, 2> ropePositions{};

    /// Dresses the claw for the current area and hides it.
    void Init();
    /// While the claw is busy the request is queued, to run at sorting order 1, and the result is false. A pick-up
    /// goes to wherever its object stands when its turn comes.
    bool TryUseClawBase(ClawActionInfo action, int clawSortingOrder);
    /// Sets the object down at `position`.
    bool TryPlaceObject(engine::Node& object, engine::Vec3 position, engine::Vec3 clawOffset,
                        ClawActionInfo::Callback onStart, ClawActionInfo::Callback onComplete,
                        ClawActionInfo::Callback onPlaceOnGround, int clawSortingOrder);
    /// Takes the object away from where it stands.
    bool TryPickUpObject(engine::Node& object, engine::Vec3 clawOffset, ClawActionInfo::Callback onStart,
                         ClawActionInfo::Callback onComplete, ClawActionInfo::Callback onPickUpFromGround,
                         int clawSortingOrder);

private:
    /// Gives the area's claw pictures back.
    void OnDestroy() override;
    engine::Routine RunErrand(ClawActionInfo action);
    /// Rests the claw, out of sight.
    void PutClawAway();
    /// Frees the claw and takes up the next request.
    void TakeNextErrand();
    /// `carried` may be none.
    void MoveVisual(float height, engine::Seconds duration, engine::Ease ease, engine::Ref<engine::Node> carried);
    /// The top of the pipe, as high above the hanging point as the claw hides. It stays put during an errand.
    void UpdatePipeTop();
    /// Lays the pipe from the claw's hanging point to its top.
    void DrawPipe();

    Definition _parts;
    /// Kept apart from `movingObject`: a carried object that is destroyed on the way must not free the claw early.
    bool _isBusy = false;
    std::deque<ClawActionInfo> _queuedActions;
};

} // namespace lumbrook::hub
