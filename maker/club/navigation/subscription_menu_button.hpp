#pragma once

#include "engine/ui/builders.hpp"
#include "engine/ui/events/pointer_event.hpp"

namespace quillora::subscription {

class ClickScaleAnimation;

/// Opens the club's panel from the game's own screens, and moves out of the way while it is open.
class SubscriptionMenuButton final : public engine::ui::WithRect<>, public engine::ui::PressHandler {
public:
    struct Definition {
        engine::ui::Anchor anchor = engine::ui::TopRight.Centered();
        engine::Vec2 appearedAnchoredPos{0};
        engine::Vec2 disappearedAnchoredPos{0};
        float size = 160;
        bool animate = true;
        engine::Seconds animationTime = 0.4F;
    };

    engine::Event<SubscriptionMenuButton&> OnClick;
    engine::ui::RectTransform& root{GetRect()};
    /// The press effect of its face.
    ClickScaleAnimation& clickScaleAnimation;
    bool animate;
    engine::Seconds animationTime;
    /// Where it stands while the panel is closed, and while it is open.
    engine::Vec2 appearedAnchoredPos;
    engine::Vec2 disappearedAnchoredPos;

    /// Adds a node named "SubscriptionMenuButton", with its looks.
    static SubscriptionMenuButton& AddTo(engine::ui::Parent parent, const Definition& definition);

    explicit SubscriptionMenuButton(const Definition& definition);

    engine::ui::RectTransform& RectTransform() const { return root; }

    void OnUpdate() override;
    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;

private:
    engine::Seconds openCloseTimer = 0;
    float openCloseTransition = 0;
};

} // namespace quillora::subscription
