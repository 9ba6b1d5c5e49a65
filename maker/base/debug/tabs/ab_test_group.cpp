/*
 * Fills one test's row from its configuration and passes a press on an assign button up as a
 * single event. The constructor empties and hides the variant area, then wires the buttons; Init
 * copies the test, fills the label's placeholders and makes a row per variant. A press on a
 * variant's row arrives here and goes out through ABTestAssignedEvent with that variant, while the
 * test's own button sends none.
 */
#include "maker/base/debug/tabs/ab_test_group.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {
namespace {

constexpr engine::Color EXPANDED = engine::Color::Hex(0xb4b4b4);

} // namespace

ABTestGroup::ABTestGroup(Definition parts) : ABTestGroupParts(std::move(parts)) {
    expanded_group_object.DestroyChildren();
    expanded_group_object.SetActive(false);
    assign_test_button.GetNode().SetActive(false);
    expand_button.Clicked.Subscribe(this, &ABTestGroup::ToggleExpanded);
    assign_test_button.Clicked.Subscribe(this, [this] { ABTestAssignedEvent.Raise(ab_test, nullptr); });
}

ABTestGroup* ABTestGroup::Init(const AppConfigABTest& test) {
    if (std::exchange(_initialized, true)) {
        return this;
    }
    ab_test = test;
    const std::size_t variants = test.variants ? test.variants->size() : 0;
    std::string label = text_label.GetText();
    label = engine::ReplaceAll(label, TEMPLATE_TEST_ID, std::to_string(test.test_id));
    label = engine::ReplaceAll(label, TEMPLATE_TEST_COUNTRIES, test.enabled_countries);
    // The share is a fraction: 0.125 shows as "12.50 %".
    label = engine::ReplaceAll(label, TEMPLATE_TEST_PERCENTAGE, fmt::format("{:.2f} %", test.percentage * 100));
    label = engine::ReplaceAll(label, TEMPLATE_TEST_VARIANT_COUNT, std::to_string(variants));
    text_label.SetText(label);
    // The label is already filled here, so a test without a list still shows its figures, with a
    // variant count of 0.
    if (!test.variants) {
        return nullptr;
    }
    for (const AppConfigABTestVariant& variant : *test.variants) {
        ABTestVariantGroup& row = variant_template(expanded_group_object);
        row.Init(variant);
        row.ABTestVariantAssignedEvent.Subscribe(
            this, [this](const AppConfigABTestVariant& chosen) { ABTestAssignedEvent.Raise(ab_test, &chosen); });
        ab_test_variant_groups.push_back(&row);
    }
    // With no variants there is nothing to expand, so the assign button that the constructor hid
    // takes the expand button's place.
    if (test.variants->empty()) {
        expand_button.GetNode().SetActive(false);
        assign_test_button.GetNode().SetActive(true);
    }
    return this;
}

void ABTestGroup::ToggleExpanded() {
    entry_expanded = !entry_expanded;
    expanded_group_object.SetActive(entry_expanded);
    expand_button_text.SetText(entry_expanded ? "-" : "+");
    expand_button.GetImage()->SetColor(entry_expanded ? EXPANDED : engine::colors::WHITE);
    // Showing or hiding the variants changes this group's height, so the parent is laid out again.
    if (engine::Node* parent = GetNode().Parent()) {
        if (auto* rect = parent->Get<engine::ui::RectTransform>()) {
            engine::ui::Layout::Rebuild(*rect);
        }
    }
}

} // namespace quillora::debug
