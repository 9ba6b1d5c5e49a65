/*
 * Lists the configured A/B tests and stores whichever assignment the tester picks. The list needs
 * the app configuration to be ready: OnCreate builds it straight away or waits for a state change.
 * A group reports a press to OnABTestAssigned, the two number fields go through AssignCustomTest,
 * and both ways end in AssignTest, which hands the choice to ABTesting. OnUpdate polls ABTesting
 * for the current ids, so the labels follow it without an event.
 */
#include "maker/base/debug/tabs/content_ab.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/debug/tabs/ab_test_group.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr float VARIANT_INDENT = 60;

ABTestVariantGroup& AddVariantGroup(Node& parent) {
    auto& row = tab::AddListRow(parent, "ABTestVariantGroup");
    auto& label = tab::AddRowLabel(row, "Variant {TEST_VARIANT_ID}");
    auto& assign = tab::AddButton(row, "AssignVariant", "Assign");
    return row.GetNode().Add<ABTestVariantGroup>(ABTestVariantGroup::Definition{label, assign});
}

// The header's text and the factory AddVariantGroup are material for ABTestGroup::Init, which
// replaces the placeholders and calls the factory for each variant.
ABTestGroup& AddTestGroup(Node& list) {
    Node& group = ui::AddColumn(list, {.name = "ABTestGroup", .spacing = 8, .stretches = true}).GetNode();
    auto& header = tab::AddListRow(group, "Header");
    auto& label = tab::AddRowLabel(
        header,
        "Test {TEST_ID}, countries: {TEST_COUNTRIES}, share: {TEST_PERCENTAGE}, variants: {TEST_VARIANT_COUNT}");
    auto& assign = tab::AddButton(header, "AssignTest", "Assign");
    auto& expand = tab::AddButton(header, "ExpandTest", "+");
    Node& variants =
        ui::AddColumn(group,
                      {.name = "Variants", .padding = {VARIANT_INDENT, 0, 0, 0}, .spacing = 8, .stretches = true})
            .GetNode();
    return group.Add<ABTestGroup>(
        ABTestGroup::Definition{label, expand, *expand.Label(), assign, variants, AddVariantGroup});
}

} // namespace

ContentAB::ContentAB() {
    auto& page = tab::AddPage(GetNode(), "AB");
    auto& top = ui::AddRow(page, {.name = "Assignment", .spacing = tab::GAP, .stretches = true});
    current_test_id_label_text = tab::AddLabel(tab::AddSection(top, "Current test", 1), "CurrentTest", "0");
    current_variant_id_label_text = tab::AddLabel(tab::AddSection(top, "Current variant", 1), "CurrentVariant", "0");
    auto& custom = tab::AddControlRow(tab::AddSection(top, "Assign any", 3));
    custom_test_input_field = tab::AddField(custom, "CustomTest", "Test id");
    custom_variant_input_field = tab::AddField(custom, "CustomVariant", "Variant id");
    custom_test_assign_button = tab::AddButton(custom, "AssignCustom", "Assign");
    custom_test_assign_button->Clicked.Subscribe(this, &ContentAB::AssignCustomTest);
    content = tab::AddList(tab::AddSection(page, "Tests in the configuration", 1), "Tests").Content().GetNode();
}

void ContentAB::OnCreate() {
    if (AppConfig::State() == AppConfig::STATE_READY) {
        InitEntries();
    } else {
        // The state may change to something other than ready, so InitEntries checks it again.
        AppConfig::OnStateChanged.Subscribe(this, &ContentAB::InitEntries);
    }
}

void ContentAB::OnUpdate() {
    current_test(ABTesting::test_id);
    current_variant(ABTesting::variant_id);
    // Blank text in either field keeps the button off; whether the text is a number is checked at
    // the press.
    custom_test_assign_button->SetInteractable(!engine::Trim(custom_test_input_field->GetText()).empty() &&
                                               !engine::Trim(custom_variant_input_field->GetText()).empty());
}

void ContentAB::current_test(int value) {
    // This runs on every update, so the label is touched only when the number changes. The initial
    // 0 matches the "0" that the constructor wrote.
    if (std::exchange(_current_test, value) != value) {
        current_test_id_label_text->SetText(std::to_string(value));
    }
}

void ContentAB::current_variant(int value) {
    if (std::exchange(_current_variant, value) != value) {
        current_variant_id_label_text->SetText(std::to_string(value));
    }
}

void ContentAB::InitEntries() {
    if (AppConfig::State() != AppConfig::STATE_READY) {
        return;
    }
    // Clearing first lets a repeated ready state rebuild the list instead of doubling it.
    content->DestroyChildren();
    ab_test_groups.clear();
    // A ready state alone is not taken as proof of settings; without them the list stays empty.
    if (!AppConfig::settings) {
        return;
    }
    for (const AppConfigABTest& test : AppConfig::settings->ab_tests.tests) {
        // Init returns none for a test without a variant list: its group stays visible in the list
        // but is neither subscribed to nor kept in ab_test_groups.
        if (ABTestGroup* group = AddTestGroup(*content).Init(test)) {
            group->ABTestAssignedEvent.Subscribe(this, &ContentAB::OnABTestAssigned);
            ab_test_groups.emplace_back(group);
        }
    }
}

void ContentAB::OnABTestAssigned(const AppConfigABTest& test, const AppConfigABTestVariant* variant) {
    if (variant) {
        AssignTest(test.test_id, variant->variant_id, variant->parameters);
    } else {
        // A test as a whole is stored as variant 0 with no parameters.
        AssignTest(test.test_id, 0, {});
    }
}

void ContentAB::AssignTest(int test_id, int variant_id, std::string variant_parameters) {
    ABTesting::StoreAssignment(test_id, variant_id, std::move(variant_parameters));
}

void ContentAB::AssignCustomTest() {
    const std::optional<int> test = engine::ParseInt(custom_test_input_field->GetText());
    const std::optional<int> variant = engine::ParseInt(custom_variant_input_field->GetText());
    // Both must parse: with "12" and "abc" nothing is stored and the fields keep their text. After
    // a success they are emptied, which turns the button off at the next update.
    if (test && variant) {
        custom_test_input_field->SetText("");
        custom_variant_input_field->SetText("");
        AssignTest(*test, *variant, {});
    }
}

} // namespace quillora::debug
