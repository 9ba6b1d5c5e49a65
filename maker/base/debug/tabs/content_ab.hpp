#pragma once

#include "engine/ui/widgets/widget_builders.hpp"
#include "maker/base/config/app_config_settings.hpp"

namespace quillora::debug {

class ABTestGroup;

/// The A/B tab: this install's test and variant, and ways to assign another: a configured one, or any two numbers.
class ContentAB final : public engine::Component {
public:
    ContentAB();

    void OnCreate() override;
    void OnUpdate() override;

    /// Saved as a real assignment would be, without changing the state of the A/B testing.
    static void AssignTest(int test_id, int variant_id, std::string variant_parameters);

private:
    void InitEntries();
    void AssignCustomTest();
    void OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant);

    engine::Ref<engine::ui::Text> _currentTest;
    engine::Ref<engine::ui::Text> _currentVariant;
    engine::Ref<engine::ui::TextField> _customTest;
    engine::Ref<engine::ui::TextField> _customVariant;
    engine::Ref<engine::ui::Button> _customAssignButton;
    engine::Ref<engine::Node> _content;
    std::vector<engine::Ref<ABTestGroup>> ab_test_groups;
};

} // namespace quillora::debug
