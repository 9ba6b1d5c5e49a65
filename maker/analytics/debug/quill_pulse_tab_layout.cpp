#include "maker/analytics/debug/quill_pulse_tab_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/analytics/debug/quill_pulse_tab_controller.hpp"
#include "maker/analytics/quill_pulse_wrapper.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::pulse {

namespace ui = engine::ui;

void BuildQuillPulseTab(engine::Node& tabNode) {
    tabNode.Add<ui::RectTransform>(ui::Fill, engine::Vec2(0));
    auto& page = tab::AddPage(tabNode, "Page");
    auto& top = ui::AddRow(page, {.name = "Install", .spacing = 16, .stretches = true});
    auto& userId = tab::AddButton(tab::AddControlRow(tab::AddSection(top, "This install (tap to copy)", 1)), "UserId",
                                  "User ID:", 700);
    auto& sampling = tab::AddControlRow(tab::AddSection(top, "Sampling number, from 0 to 1", 1));
    auto& percentage = tab::AddField(sampling, "Percentage", "0.5");
    auto& apply = tab::AddButton(sampling, "ApplyPercentage", "Apply");
    auto& events = tab::AddList(tab::AddSection(page, "Events", 1), "Events");

    auto& controller = page.GetNode().Add<QuillPulseTabController>(QuillPulseTabController::Definition{
        .percentageInputField = percentage,
        .eventEntry = [](ui::RectTransform& parent,
                         const std::string& text) { debug::AddLogEntry(parent, "Event", text); },
        .eventContentsParent = events.Content(),
        .userIDText = *userId.GetNode().GetInChildren<ui::Text>()});
    userId.Clicked.Subscribe(&controller, &QuillPulseTabController::OnClickUserId);
    apply.Clicked.Subscribe(&controller, &QuillPulseTabController::SetCurrentValue);
}

} // namespace quillora::pulse
