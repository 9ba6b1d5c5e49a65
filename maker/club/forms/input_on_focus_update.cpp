/*
 * Ties the colour of a line to the focus events of its field while the component is active.
 */
#include "maker/club/forms/input_on_focus_update.hpp"

namespace quillora::subscription {

void InputOnFocusUpdate::OnActivate() {
    inputField.Focused.Subscribe(_whileActive, [this] { seperatorImage.SetColor(engine::colors::BLACK); });
    inputField.EditEnded.Subscribe(_whileActive, [this] { seperatorImage.SetColor(engine::colors::GRAY); });
    // Neither event has been raised yet, so the resting colour is set by hand.
    seperatorImage.SetColor(engine::colors::GRAY);
}

} // namespace quillora::subscription
