#include "maker/club/forms/input_on_focus_update.hpp"

namespace quillora::subscription {

void InputOnFocusUpdate::OnActivate() {
    _inputField.Focused.Subscribe(_whileActive, [this] { _seperatorImage.SetColor(engine::colors::BLACK); });
    _inputField.EditEnded.Subscribe(_whileActive, [this] { _seperatorImage.SetColor(engine::colors::GRAY); });
    _seperatorImage.SetColor(engine::colors::GRAY);
}

} // namespace quillora::subscription
