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

ContentIntegrationTest::ContentIntegrationTest(engine::Ref<ConsoleButton> tabButton) : _tabButton(tabButton) {
    auto& page = tab::AddPage(GetNode(), "IntegrationTests");
    status = tab::AddLabel(page, "TestStatus");
    status->SetColor(tab::ACCENT);
    scrollRect = tab::AddList(page, "Results");
}

void ContentIntegrationTest::UpdateTimer(float seconds) {
    _timer = seconds;
    if (seconds <= FINISHED && _tabButton) {
        _tabButton->HideMark();
    }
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
    _scrollsDown = _scrollsDown || tab::IsAtBottom(*scrollRect);
    EntryFor(header.text).UpdateText(std::move(text));
}

void ContentIntegrationTest::OnUpdate() {
    status->SetText(_timer <= FINISHED ? "All integration tests passed"
                                       : fmt::format("Time till next attempt: {:.2f}", _timer));
    if (std::exchange(_scrollsDown, false)) {
        engine::ui::Layout::Rebuild(*GetNode().Get<engine::ui::RectTransform>());
        tab::ScrollToBottom(*scrollRect);
    }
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
    std::erase_if(integration_test_entries, [](const engine::Ref<IntegrationTestEntry>& entry) { return !entry; });
    const auto known = std::ranges::find_if(
        integration_test_entries, [header](const auto& entry) { return engine::Contains(entry->TestName(), header); });
    if (known != integration_test_entries.end()) {
        return **known;
    }
    return *integration_test_entries.emplace_back(AddIntegrationTestEntry(scrollRect->Content()));
}

} // namespace quillora::debug
