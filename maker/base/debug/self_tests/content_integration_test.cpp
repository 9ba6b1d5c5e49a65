/*
 * Shows test results as coloured entries that fold, and marks the tab's button when a test fails
 * or warns. The runner hands the lines of one test at a time to UpdateTestResult, which finds or
 * adds the entry for their header and replaces its text, and it hands the remaining time to
 * UpdateTimer. The button's mark is taken off only when the final state arrives.
 */
#include "maker/base/debug/self_tests/content_integration_test.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/debug/tab_widgets.hpp"

#include <array>
#include <cmath>

namespace quillora::debug {
namespace {

using Result = IntegrationTestResult::Result;

/// Each channel times 255 to the nearest whole number, in upper-case hexadecimal.
std::string HexOf(engine::Color color) {
    // COLOR_WARNING becomes FFEB04FF: 0.92 * 255 is 234.6, which rounds to 235 or EB, and 0.016 *
    // 255 is 4.08, which rounds to 04.
    const auto channel = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b),
                       channel(color.a));
}

const std::string& HexOf(Result result) {
    static const std::array<std::string, 3> hex{HexOf(ContentIntegrationTest::COLOR_SUCCESS),
                                                HexOf(ContentIntegrationTest::COLOR_WARNING),
                                                HexOf(ContentIntegrationTest::COLOR_FAILED)};
    return hex.at(static_cast<std::size_t>(result));
}

} // namespace

ContentIntegrationTest::ContentIntegrationTest(engine::ui::LinearLayout& page, engine::Ref<ConsoleButton> tabButton)
    : status(tab::AddLabel(page, "TestStatus")), scrollRect(tab::AddList(page, "Results")),
      transform_content_list(scrollRect.Content()), rt(scrollRect.Content()), _tabButton(tabButton) {
    status.SetColor(tab::ACCENT);
}

void ContentIntegrationTest::UpdateTimer(float seconds) {
    // A small overshoot of the countdown, such as -0.02, is still shown as a time; the finished
    // state starts at -1.
    if (seconds <= FINISHED) {
        status.SetText("All integration tests passed");
        if (_tabButton) {
            _tabButton->HideMark();
        }
        return;
    }
    status.SetText(fmt::format("Time till next attempt: {:.2f}", seconds));
}

void ContentIntegrationTest::UpdateTestResult(const std::vector<IntegrationTestResult>& results) {
    const IntegrationTestResult& header = results.at(0);
    if (_tabButton) {
        MarkButton(header.result);
    }
    std::string text;
    for (const IntegrationTestResult& line : results) {
        text += fmt::format("<color=#{}>{}</color>\n", HexOf(line.result), line.text);
    }
    // Asked before the text changes, as a taller entry would move the bottom away from a reader
    // who was there.
    const bool atBottom = tab::IsAtBottom(scrollRect);
    EntryFor(header.text).UpdateText(std::move(text));
    if (atBottom) {
        MoveToBottom();
    }
}

void ContentIntegrationTest::OnActivate() {
    MoveToBottom();
    scrollRect.SetNormalizedPosition(engine::ui::Horizontal, 0);
}

void ContentIntegrationTest::MoveToBottom() {
    // The new height has to be laid out first, or the bottom would be that of the old content.
    engine::ui::Layout::Rebuild(rt);
    tab::ScrollToBottom(scrollRect);
}

void ContentIntegrationTest::MarkButton(Result headerResult) {
    // A red mark stays red until the final state.
    if (headerResult == Result::Failed) {
        _tabButton->ShowError();
    } else if (headerResult == Result::Warning && !_tabButton->HasError()) {
        _tabButton->ShowWarning();
    }
}

IntegrationTestEntry& ContentIntegrationTest::EntryFor(std::string_view header) {
    // Entries that no longer exist are dropped first, since the search below dereferences each
    // one.
    std::erase_if(integration_test_entries, [](const engine::Ref<IntegrationTestEntry>& entry) { return !entry; });
    // The header is looked for inside the name because UpdateTestResult puts colour tags around
    // it.
    const auto known = std::ranges::find_if(
        integration_test_entries, [header](const auto& entry) { return engine::Contains(entry->TestName(), header); });
    if (known != integration_test_entries.end()) {
        return **known;
    }
    return *integration_test_entries.emplace_back(AddIntegrationTestEntry(transform_content_list));
}

} // namespace quillora::debug
