/*
 * Passes a button's clicks on as OnClick and announces changes of its mark through
 * OnWarningImageUpdate, from which the console refreshes its summary.
 */
#include "maker/base/debug/console/console_button.hpp"

#include "engine/ui/graphics/text.hpp"
#include "maker/base/debug/tab_widgets.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

namespace colors = engine::colors;

// The button must come with a label, an image and a RectTransform, as all three are dereferenced
// unchecked.
ConsoleButton::ConsoleButton(engine::ui::Button& button, engine::ui::Image& warningImage)
    : button(button), warningImage(warningImage), text(*button.Label()),
      rt(*button.GetNode().Get<engine::ui::RectTransform>()) {
    button.Clicked.Subscribe(this, [this] { OnClick.Raise(); });
    // Opaque, as the column behind the buttons has no face.
    button.GetImage()->SetColor(engine::Color::Hex(0x38324d));
    text.SetColor(colors::WHITE);
    HideMark();
}

void ConsoleButton::OnActivate() {
    if (engine::Screen::IsPortrait()) {
        rt.SetSize(PORTRAIT_SIZE);
    }
}

void ConsoleButton::ButtonText(std::string name) {
    // Must come before the move, which leaves `name` in an unspecified state.
    text.SetText(name);
    buttonName = std::move(name);
}

void ConsoleButton::WarningEnabled(bool enabled) {
    warningImage.SetEnabled(enabled);
    OnWarningImageUpdate.Raise();
}

void ConsoleButton::WarningColor(engine::Color color) {
    warningImage.SetColor(color);
    OnWarningImageUpdate.Raise();
}

void ConsoleButton::SetMark(bool shown, bool isError) {
    // Set first, as both calls below raise the event, and its listener reads HasError to rank this
    // mark.
    HasError(isError);
    WarningColor(isError ? colors::RED : colors::YELLOW);
    WarningEnabled(shown);
}

} // namespace quillora::debug
