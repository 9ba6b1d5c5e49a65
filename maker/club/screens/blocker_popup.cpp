/*
 * Creates the shared popup when `Current` is empty and otherwise reuses it, so opening and closing
 * just switch its node on and off.
 */
#include "maker/club/screens/blocker_popup.hpp"

#include "engine/ui/builders.hpp"

namespace quillora::subscription {

void BlockerPopup::Open() {
    if (!Current) {
        Current = SubscriptionScreen::Create<BlockerPopup>("BlockerPopup");
    }
    Current->GetNode().SetActive(true);
}

void BlockerPopup::Disable() {
    if (Current) {
        Current->GetNode().SetActive(false);
    }
}

BlockerPopup::BlockerPopup() {
    engine::ui::AddTouchArea(Holder(), {.anchor = engine::ui::Fill});
}

} // namespace quillora::subscription
