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
    explicit CollectionHint(std::vector<engine::SkeletonRenderer*> pombleGraphics);

    void Show(engine::Vec3 position, PombleType pombleType);
    void Hide(engine::Seconds delay);

private:
    std::vector<engine::SkeletonRenderer*> _pombleGraphics;
    bool _isHiding = false;
};

} // namespace lumbrook::hub
