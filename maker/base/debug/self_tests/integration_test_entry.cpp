#include "maker/base/debug/self_tests/integration_test_entry.hpp"

#include "engine/core/strings.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

namespace ui = engine::ui;

namespace {

constexpr float FONT_SIZE = 24;

} // namespace

IntegrationTestEntry::IntegrationTestEntry(const Definition& parts) : _parts(parts) {
    parts.button.Clicked.Subscribe(this, &IntegrationTestEntry::Toggle);
}

std::string IntegrationTestEntry::TestNameOf(std::string_view fullText) {
    return LogEntry::ShortTextOf(fullText, false);
}

void IntegrationTestEntry::UpdateText(std::string fullText) {
    _fullText = std::move(fullText);
    ShowText();
}

void IntegrationTestEntry::Toggle() {
    _showFull = !_showFull;
    ShowText();
}

void IntegrationTestEntry::ShowText() {
    _parts.text.SetText(_showFull ? std::string(engine::Trim(_fullText)) : TestName());
}

IntegrationTestEntry& AddIntegrationTestEntry(ui::Parent list) {
    engine::Node& row = tab::AddListRow(list, "TestEntry").GetNode();
    return row.Add<IntegrationTestEntry>(IntegrationTestEntry::Definition{
        .button = row.Add<ui::Button>(),
        .text = ui::AddText(row, {.flex = 1, .fontSize = FONT_SIZE, .align = ui::Left})});
}

} // namespace quillora::debug
