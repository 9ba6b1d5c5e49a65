#pragma once

#include "engine/ui/events/pointer_event.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// One question, which opens at a tap to show its answer.
class FAQChildView final : public engine::ui::WithRect<>, public engine::ui::ClickHandler {
public:
    struct Definition {
        /// These three hang from the entry's top edge; the arrow by its middle.
        engine::ui::Text& header;
        engine::ui::Text& body;
        engine::ui::RectTransform& arrow;
        float closedArrowAngle = 0;
        float openArrowAngle = 0;
        engine::Seconds openCloseTime = 0.5F;
        float bodyBottomSpacing = 0;
        float headerSpacing = 0;
        /// The header's height follows its text.
        bool dynamicHeader = true;
    };

    explicit FAQChildView(const Definition& definition) : _looks(definition) {}

    void Setup(std::string_view header, std::string_view body);

    void OnUpdate() override { Step(engine::Time::Delta()); }
    void OnDeactivate() override;
    void OnPointerClick(const engine::ui::PointerEvent&) override;

private:
    void Step(engine::Seconds elapsed);
    void FitLabels();

    Definition _looks;
    engine::Seconds _transitionTimer = 0;
    bool _isClosing = true;
};

} // namespace quillora::subscription
