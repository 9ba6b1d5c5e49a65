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

ContentIntegrationTest::ContentIntegrationTest(ConsoleButton& tabButton) : _tabButton(tabButton) {
    auto& page = tab::AddPage(GetNode(), "IntegrationTests");
    _status = tab::AddLabel(page, "TestStatus");
    _status->SetColor(tab::ACCENT);
    _list = tab::AddList(page, "Results");
}

void ContentIntegrationTest::UpdateTimer(float seconds) {
    _timer = seconds;
    if (seconds <= FINISHED) {
        _tabButton.HideMark();
    }
}

void ContentIntegrationTest::UpdateTestResult(const std::vector<IntegrationTestResult>& results) {
    const IntegrationTestResult& header = results.at(0);
    if (header.result == Result::Failed) {
        _tabButton.ShowError();
    } else if (header.result == Result::Warning && !_tabButton.HasError()) {
        _tabButton.ShowWarning();
    }
    std::string text;
    for (const IntegrationTestResult& line : results) {
        text += fmt::format("<color=#{}>{}</color>\n", HexOf(line.result), line.text);
    }
    _scrollsDown = _scrollsDown || tab::IsAtBottom(*_list);
    EntryFor(header.text).UpdateText(std::move(text));
}

void ContentIntegrationTest::OnUpdate() {
    _status->SetText(_timer <= FINISHED ? "All integration tests passed"
                                        : fmt::format("Time till next attempt: {:.2f}", _timer));
    if (std::exchange(_scrollsDown, false)) {
        engine::ui::Layout::Rebuild(*GetNode().Get<engine::ui::RectTransform>());
        tab::ScrollToBottom(*_list);
    }
}

std::string ContentIntegrationTest::TestName(std::string_view fullText) {
    return LogEntry::ShortTextOf(fullText, false);
}

LogEntry& ContentIntegrationTest::EntryFor(std::string_view header) {
    const auto known = std::ranges::find_if(
        _entries, [header](const LogEntry* entry) { return engine::Contains(TestName(entry->FullText()), header); });
    if (known != _entries.end()) {
        return **known;
    }
    LogEntry& entry = *_entries.emplace_back(&AddLogEntry(_list->Content(), "TestEntry", {}, {}, false));
    entry.SetMarksCut(false);
    return entry;
}

} // namespace quillora::debug
