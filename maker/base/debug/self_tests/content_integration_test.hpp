#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/base/debug/console/console_button.hpp"
#include "maker/base/debug/integration_test.hpp"
#include "maker/base/debug/self_tests/integration_test_entry.hpp"

namespace quillora::debug {

/// The Integration tests tab: an entry for each test, and the time until they run again. It marks its own button.
class ContentIntegrationTest final : public engine::Component {
public:
    /// For `UpdateTimer`: no run will follow.
    static constexpr float FINISHED = -1;
    static constexpr engine::Color COLOR_FAILED{1, 0, 0, 1};
    static constexpr engine::Color COLOR_SUCCESS{0, 1, 0, 1};
    static constexpr engine::Color COLOR_WARNING{1, 0.92F, 0.016F, 1};

    /// The tab's content goes on `page`. The button may be removed with the tab before the runner stops.
    ContentIntegrationTest(engine::ui::LinearLayout& page, engine::Ref<ConsoleButton> tabButton);

    void UpdateTimer(float seconds);
    /// The first line is the header.
    void UpdateTestResult(const std::vector<IntegrationTestResult>& results);

    /// Shows the newest entries from the bottom left.
    void OnActivate() override;

    /// The time until the next run, or that all passed.
    engine::ui::Text& status;
    engine::ui::ScrollView& scrollRect;
    /// Holds the entries.
    engine::ui::RectTransform& transform_content_list;
    /// The scrolled content, laid out again as entries come.
    engine::ui::RectTransform& rt;
    std::vector<engine::Ref<IntegrationTestEntry>> integration_test_entries;

private:
    void MarkButton(IntegrationTestResult::Result headerResult);
    IntegrationTestEntry& EntryFor(std::string_view header);
    void MoveToBottom();

    engine::Ref<ConsoleButton> _tabButton;
};

} // namespace quillora::debug
