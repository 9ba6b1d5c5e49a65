#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// One question, which opens at a tap to show its answer.
class FAQChildView final : public engine::ui::WithRect<>, public engine::ui::ClickHandler {
public:
    struct Definition {
        engine::ui::RectTransform& holder;
        /// These three hang from the holder's top edge; the arrow by its middle.
        engine::ui::Image& arrow;
        engine::ui::Image& background;
        engine::ui::Text& header;
        engine::ui::Text& body;
        engine::Vec3 closedArrowRotation{};
        engine::Vec3 openArrowRotation{};
        engine::Seconds openCloseTime = 0.5F;
        float bodyBottomSpacing = 0;
        float headerSpacing = 0;
        /// The header's height follows its text.
        bool dynamicHeader = true;
    };

    explicit FAQChildView(const Definition& definition);

    void Setup(std::string_view header, std::string_view body);

    void OnUpdate() override { Step(engine::Time::Delta()); }
    void OnDeactivate() override;
    void OnPointerClick(const engine::ui::PointerEvent&) override;

    engine::ui::RectTransform& root;
    engine::ui::RectTransform& holder;
    engine::ui::Image& arrow;
    engine::ui::Image& background;
    engine::ui::Text& header;
    engine::ui::Text& body;
    engine::Vec3 closedArrowRotation;
    engine::Vec3 openArrowRotation;
    engine::Seconds openCloseTime;
    float bodyBottomSpacing;
    float headerSpacing;
    bool dynamicHeader;

private:
    void Step(engine::Seconds elapsed);

    engine::Seconds transitionTimer = 0;
    bool isClosing = true;
};

} // namespace quillora::subscription
