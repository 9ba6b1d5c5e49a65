#pragma once

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/shared/enums.hpp"

#include <vector>

namespace engine {
class SkeletonRenderer;
}

namespace lumbrook::hub {

/// A bubble that shows for a moment which two blobs make a card's adult.
class CollectionHint final : public engine::Component {
public:
    static constexpr engine::Seconds SHOW_ANIMATION_TIME = 0.45F;
    static constexpr engine::Seconds DISPLAY_TIME = 2;

    explicit CollectionHint(std::vector<engine::SkeletonRenderer*> pombleGraphics);

    void Show(engine::Vec3 position, PombleType pombleType);
    void Hide(engine::Seconds delay);

private:
    std::vector<engine::SkeletonRenderer*> pombleGraphics;
    bool isHiding = false;
    engine::Vec3 position{0};
};

} // namespace lumbrook::hub
