#include "maker/base/debug/tabs/content_ab.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/config/ab_testing.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr engine::Color EXPANDED = engine::Color::Hex(0xb4b4b4);
constexpr float VARIANT_INDENT = 60;

void AddAssignButton(ui::Parent row, std::string_view name, int test_id, const AppConfigABTestVariant& variant) {
    auto& button = tab::AddButton(row, name, "Assign");
    button.Clicked.Subscribe(
        button, [test_id, variant] { ABTesting::StoreAssignment(test_id, variant.variant_id, variant.parameters); });
}

void AddVariantGroups(Node& list, ui::Parent header, const AppConfigABTest& test) {
    Node& variants =
        ui::AddColumn(list, {.name = "Variants", .padding = {VARIANT_INDENT, 0, 0, 0}, .spacing = 8, .stretches = true})
            .GetNode();
    for (const AppConfigABTestVariant& variant : *test.variants) {
        auto& row = tab::AddListRow(variants, "ABTestVariantGroup");
        tab::AddRowLabel(row, fmt::format("Variant {}", variant.variant_id));
        AddAssignButton(row, "AssignVariant", test.test_id, variant);
    }
    variants.SetActive(false);
    auto& expand = tab::AddButton(header, "ExpandTest", "+");
    expand.Clicked.Subscribe(expand, [&expand, &variants] {
        const bool expanded = !variants.IsActiveSelf();
        variants.SetActive(expanded);
        tab::Restyle(expand, expanded ? "-" : "+", expanded ? EXPANDED : engine::colors::WHITE);
    });
}

void AddTestGroup(Node& list, const AppConfigABTest& test) {
    auto& header = tab::AddListRow(list, "ABTestGroup");
    tab::AddRowLabel(header, fmt::format("Test {}, countries: {}, share: {:.2f}%, variants: {}", test.test_id,
                                         test.enabled_countries, test.percentage * 100,
                                         test.variants ? test.variants->size() : 0));
    if (!test.variants) {
        return;
    }
    if (test.variants->empty()) {
        AddAssignButton(header, "AssignTest", test.test_id, {});
    } else {
        AddVariantGroups(list, header, test);
    }
}

} // namespace

ContentAB::ContentAB() {
    auto& page = tab::AddPage(GetNode(), "AB");
    auto& top = ui::AddRow(page, {.name = "Assignment", .spacing = tab::GAP, .stretches = true});
    _currentTest = tab::AddLabel(tab::AddSection(top, "Current test", 1), "CurrentTest");
    _currentVariant = tab::AddLabel(tab::AddSection(top, "Current variant", 1), "CurrentVariant");
    auto& custom = tab::AddControlRow(tab::AddSection(top, "Assign any", 3));
    _customTest = tab::AddField(custom, "CustomTest", "Test id");
    _customVariant = tab::AddField(custom, "CustomVariant", "Variant id");
    _customAssignButton = tab::AddButton(custom, "AssignCustom", "Assign");
    _customAssignButton->Clicked.Subscribe(this, &ContentAB::AssignCustomTest);
    _content = tab::AddList(tab::AddSection(page, "Tests in the configuration", 1), "Tests").Content().GetNode();
}

void ContentAB::OnCreate() {
    InitEntries();
    AppConfig::OnStateChanged.Subscribe(this, &ContentAB::InitEntries);
}

void ContentAB::OnUpdate() {
    _currentTest->SetText(std::to_string(ABTesting::test_id));
    _currentVariant->SetText(std::to_string(ABTesting::variant_id));
    _customAssignButton->SetInteractable(!engine::Trim(_customTest->GetText()).empty() &&
                                         !engine::Trim(_customVariant->GetText()).empty());
}

void ContentAB::InitEntries() {
    if (AppConfig::State() != AppConfig::STATE_READY || !AppConfig::settings) {
        return;
    }
    _content->DestroyChildren();
    for (const AppConfigABTest& test : AppConfig::settings->ab_tests.tests) {
        AddTestGroup(*_content, test);
    }
}

void ContentAB::AssignCustomTest() {
    const std::optional<int> test = engine::ParseInt(_customTest->GetText());
    const std::optional<int> variant = engine::ParseInt(_customVariant->GetText());
    if (test && variant) {
        _customTest->SetText("");
        _customVariant->SetText("");
        ABTesting::StoreAssignment(*test, *variant, {});
    }
}

} // namespace quillora::debug
