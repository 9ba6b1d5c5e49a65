#include "maker/base/debug/console/debug_error_text.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/debug/console/gui_utils.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/base/startup/quillora.hpp"

namespace quillora {

namespace ui = engine::ui;

void DebugErrorText::Show(std::optional<std::string> text) {
    if (!DebugConsole::console_open) {
        return;
    }
    if (text) {
        labelError = std::move(*text);
    }
    if (!instance) {
        Quillora* startUp = Quillora::instance.Get();
        if (!startUp) {
            return;
        }
        instance = startUp->GetNode().Add<DebugErrorText>();
    }
    instance->SetEnabled(true);
}

void DebugErrorText::Close() {
    if (instance) {
        instance->SetEnabled(false);
    }
}

void DebugErrorText::OnCreate() {
    if (!labelStyle) {
        labelStyle = ui::TextDefinition{.name = "DebugErrorText",
                                        .anchor = ui::BottomLeft,
                                        .fontSize = 48,
                                        .color = engine::colors::RED,
                                        .weight = engine::FontWeight::Bold,
                                        .wraps = false};
    }
    auto& canvas =
        ui::AddCanvas(GetNode(), {.name = "DebugErrorCanvas", .order = overlay_order::DEBUG_TEXT, .reference = {0, 0}});
    // The label sits at the bottom of the safe area.
    const engine::Rect safeArea = engine::Screen::SafeArea();
    auto& area = ui::AddRect(
        canvas, {.name = "SafeArea", .anchor = ui::BottomLeft, .position = safeArea.Min(), .size = safeArea.Size()});
    _label = &debug::GUIUtils::OutlinedLabel(area, *labelStyle, engine::colors::BLACK);
    _label->SetText("");
}

void DebugErrorText::OnActivate() {
    _label->SetText(labelError);
}

void DebugErrorText::OnDeactivate() {
    _label->SetText("");
}

void DebugErrorText::OnUpdate() {
    if (_label->GetText() != labelError) {
        _label->SetText(labelError);
    }
}

} // namespace quillora
