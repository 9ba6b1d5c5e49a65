#include "maker/base/debug/console/console_button.hpp"

#include "engine/ui/graphics/text.hpp"
#include "maker/base/debug/tab_widgets.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

namespace colors = engine::colors;

ConsoleButton::ConsoleButton(engine::ui::Button& button, engine::ui::Image& warningImage)
    : _button(button), _warningImage(warningImage) {
    button.Clicked.Subscribe(this, [this] { OnClick.Raise(); });
    HideMark();
    SetSelected(false);
}

void ConsoleButton::OnActivate() {
    if (engine::Screen::IsPortrait()) {
        GetNode().Get<engine::ui::RectTransform>()->SetSize(PORTRAIT_SIZE);
    }
}

void ConsoleButton::SetSelected(bool selected) {
    _button.GetImage()->SetColor(tab::ACCENT.WithAlpha(selected ? 1 : 0.14F));
    _button.Label()->SetColor(selected ? tab::BACKGROUND : colors::WHITE);
}

void ConsoleButton::ButtonText(std::string name) {
    _button.Label()->SetText(name);
    _buttonName = std::move(name);
}

void ConsoleButton::WarningEnabled(bool enabled) {
    _warningImage.SetEnabled(enabled);
    OnWarningImageUpdate.Raise();
}

void ConsoleButton::WarningColor(engine::Color color) {
    _warningImage.SetColor(color);
    OnWarningImageUpdate.Raise();
}

void ConsoleButton::SetMark(bool shown, bool isError) {
    HasError(isError);
    WarningColor(isError ? colors::RED : colors::YELLOW);
    WarningEnabled(shown);
}

} // namespace quillora::debug
