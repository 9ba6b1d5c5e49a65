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

    engine::Ref<engine::ui::Text> current_test_id_label_text;
    engine::Ref<engine::ui::Text> current_variant_id_label_text;
    /// Holds the groups.
    engine::Ref<engine::Node> content;
    engine::Ref<engine::ui::TextField> custom_test_input_field;
    engine::Ref<engine::ui::TextField> custom_variant_input_field;
    engine::Ref<engine::ui::Button> custom_test_assign_button;
    std::vector<engine::Ref<ABTestGroup>> ab_test_groups;

    /// The numbers shown; a different one rewrites its label.
    int current_test() const { return _current_test; }
    void current_test(int value);
    int current_variant() const { return _current_variant; }
    void current_variant(int value);

private:
    void InitEntries();
    void AssignCustomTest();
    void OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant);

    int _current_test = 0;
    int _current_variant = 0;
};

} // namespace quillora::debug
