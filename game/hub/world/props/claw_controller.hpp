#pragma once

#include "engine/core/ease.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/hub/world/objects/rendered_object_base.hpp"

#include <deque>
#include <functional>

namespace engine {
class LineRenderer;
}

namespace lumbrook {
class BasicClawAnimator;
}

namespace lumbrook::hub {

/// One request to the hub's claw. The callbacks are given the object.
struct ClawActionInfo {
    using Callback = std::function<void(engine::Node&)>;

    ClawActionType type = ClawActionType::Place;
    engine::Ref<engine::Node> object{};
    /// Where the object is set down. A pick-up takes the place where the object stands when its turn comes.
    engine::Vec3 position{0};
    /// From the object to the claw.
    engine::Vec3 offset{0};
    Callback started{};
    /// When the claw is at its lowest.
    Callback placedOnGround{};
    Callback completed{};
};

/// The claw that comes down from above the screen to set an object down or to take one away. An errand takes 2.2
/// seconds, with the claw at the ground after 1.
class ClawController final : public RenderedObjectBase {
public:
    struct Definition {
        BasicClawAnimator& clawAnimator;
        engine::LineRenderer& pipe;
        /// Where the pipe meets the claw.
        engine::Node& pivot;
        /// At local height 0 the claw is down, and at `hidePosY` it is out of sight.
        engine::Node& visualObject;
        float hidePosY = 0;
    };

    explicit ClawController(const Definition& definition);

    /// Dresses the claw for the current area and hides it.
    void Init();
    /// While the claw is busy the request is queued, to run at sorting order 1, and the result is false.
    bool TryUseClawBase(ClawActionInfo action, int clawSortingOrder);

private:
    engine::Routine RunErrand(ClawActionInfo action);
    void MoveVisual(float height, engine::Seconds duration, engine::Ease ease, engine::Ref<engine::Node> carried,
                    engine::Vec3 offset);
    void UpdatePipe();

    Definition _parts;
    bool _isBusy = false;
    std::deque<ClawActionInfo> _queuedActions;
};

} // namespace lumbrook::hub
