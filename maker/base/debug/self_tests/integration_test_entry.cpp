/*
 * Builds a row of the test list from a button and a text, and takes the folded name from the log
 * entries' own shortening.
 */
#include "maker/base/debug/self_tests/integration_test_entry.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

namespace ui = engine::ui;

namespace {

constexpr float FONT_SIZE = 24;

} // namespace

std::string IntegrationTestEntry::TestNameOf(std::string_view fullText) {
    return LogEntry::ShortTextOf(fullText, false);
}

IntegrationTestEntry& AddIntegrationTestEntry(ui::Parent list) {
    engine::Node& row = tab::AddListRow(list, "TestEntry").GetNode();
    // The braces are evaluated in order, so the button is added before the text.
    return row.Add<IntegrationTestEntry>(IntegrationTestEntry::Definition{
        .button = row.Add<ui::Button>(),
        .text = ui::AddText(row, {.flex = 1, .fontSize = FONT_SIZE, .align = ui::Left})});
}

} // namespace quillora::debug
