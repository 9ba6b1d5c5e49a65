#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// Shrinks a node while it is held.
class ClickScaleAnimation final : public engine::Component {
public:
    explicit ClickScaleAnimation(engine::Node& target, engine::Vec3 clickedScale = {0.9F, 0.9F, 1},
                                 engine::Seconds clickTime = 0.25F)
        : target(target), clickedScale(clickedScale), clickTime(clickTime) {}

    /// Held down: the target shrinks towards its clicked scale, and grows back once let go.
    bool isClicked = false;

    void SetClicked(bool clicked) { isClicked = clicked; }

    void OnActivate() override;
    void OnUpdate() override;

private:
    engine::Node& target;
    engine::Vec3 clickedScale;
    engine::Seconds clickTime;
    engine::Seconds clickTimer = 0;
};

} // namespace quillora::subscription
