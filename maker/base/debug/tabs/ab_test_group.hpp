#pragma once

#include "maker/base/debug/tabs/ab_test_variant_group.hpp"

namespace quillora::debug {

/// What the layout gives a configured test's group.
struct ABTestGroupParts {
    /// Holds the placeholders.
    engine::ui::Text& text_label;
    engine::ui::Button& expand_button;
    /// The expand button's caption.
    engine::ui::Text& expand_button_text;
    engine::ui::Button& assign_test_button;
    engine::Node& expanded_group_object;
    /// Makes a variant's row, whose label holds the variant's placeholder.
    std::function<ABTestVariantGroup&(engine::Node& parent)> variant_template;
};

/// One configured test in the A/B tab: its figures, and its variants behind an expand button, each of which assigns
/// the test with itself. A test with an empty variant list is assigned as a whole.
class ABTestGroup final : public engine::Component, public ABTestGroupParts {
public:
    static constexpr std::string_view TEMPLATE_TEST_ID = "{TEST_ID}";
    static constexpr std::string_view TEMPLATE_TEST_COUNTRIES = "{TEST_COUNTRIES}";
    static constexpr std::string_view TEMPLATE_TEST_PERCENTAGE = "{TEST_PERCENTAGE}";
    static constexpr std::string_view TEMPLATE_TEST_VARIANT_COUNT = "{TEST_VARIANT_COUNT}";

    using Definition = ABTestGroupParts;

    /// With the chosen variant, or none for the test as a whole.
    engine::Event<const AppConfigABTest&, const AppConfigABTestVariant*> ABTestAssignedEvent;

    explicit ABTestGroup(Definition parts);

    std::vector<ABTestVariantGroup*> ab_test_variant_groups;
    AppConfigABTest ab_test;
    bool entry_expanded = false;

    /// None for a test without a variant list, which can then not be assigned. Only the first call counts.
    ABTestGroup* Init(const AppConfigABTest& test);

private:
    void ToggleExpanded();

    bool _initialized = false;
};

} // namespace quillora::debug
