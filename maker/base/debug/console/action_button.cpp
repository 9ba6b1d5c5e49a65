/*
 * Watches for new presses: one inside the rectangle adds one to the shared count, one outside sets
 * it back to 0.
 */
#include "maker/base/debug/console/action_button.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/screen_space.hpp"

namespace quillora::debug {

void ActionButton::OnUpdate() {
    if (engine::Input::PrimaryWentDown()) {
        const bool isInside = engine::ui::ContainsScreenPoint(*rect_transform, engine::Input::PrimaryPosition());
        actions_couted = isInside ? actions_couted + 1 : 0;
    }
}

} // namespace quillora::debug
