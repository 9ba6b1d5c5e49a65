#include "maker/analytics/debug/quill_pulse_tab_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/analytics/debug/quill_pulse_tab_controller.hpp"

namespace quillora::pulse {

namespace ui = engine::ui;

void BuildQuillPulseTab(engine::Node& tab) {
    auto& page = ui::AddColumn(tab, {.name = "DebugConsole_ContentQuillPulse", .anchor = ui::Fill, .stretches = true});
    auto& userId = ui::AddText(page, {.name = "UserId"});
    auto& percentage = ui::AddTextField(page, {.name = "Percentage"});
    auto& events = ui::AddScrollView(page, {.name = "Events", .flex = 1});
    page.GetNode().Add<QuillPulseTabController>(QuillPulseTabController::Definition{
        percentage, userId, [&events](const std::string& text) { ui::AddText(events.Content(), {.text = text}); }});
}

} // namespace quillora::pulse
