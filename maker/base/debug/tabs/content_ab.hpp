#pragma once

#include "engine/ui/widgets/widget_builders.hpp"

namespace quillora::debug {

/// The A/B tab: this install's test and variant, and ways to assign another: a configured one, or any two numbers.
class ContentAB final : public engine::Component {
public:
    ContentAB();

    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitEntries();
    void AssignCustomTest();

    engine::Ref<engine::ui::Text> _currentTest;
    engine::Ref<engine::ui::Text> _currentVariant;
    engine::Ref<engine::ui::TextField> _customTest;
    engine::Ref<engine::ui::TextField> _customVariant;
    engine::Ref<engine::ui::Button> _customAssignButton;
    engine::Ref<engine::Node> _content;
};

} // namespace quillora::debug
