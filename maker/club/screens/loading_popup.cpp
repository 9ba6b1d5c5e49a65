/*
 * Runs one reusable overlay that hides when a polled condition turns true or its time runs out.
 * Opening stores the condition and the limit, activation restarts the clock, and updates check
 * both. A normal hide goes through the indicator first and finishes in `InstantDisable`.
 */
#include "maker/club/screens/loading_popup.hpp"

#include "maker/club/feedback/loading_indicator_controller.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {

void LoadingPopup::Open(std::function<bool()> isLoaded, engine::Seconds maxLoadTime) {
    if (!Current) {
        Current = SubscriptionScreen::Create<LoadingPopup>("LoadingPopup");
    } else if (Current->loadingIndicatorController.IsDisabling()) {
        // It comes back, above whatever has opened since.
        InstantDisable();
    }
    // Must come after `InstantDisable`, which clears the condition.
    Current->isLoaded = std::move(isLoaded);
    Current->maxLoadTime = maxLoadTime;
    Current->GetNode().SetActive(true);
}

void LoadingPopup::Disable() {
    // A second request while the indicator is disabling is ignored, so the running hide isn't
    // restarted.
    if (IsOpened() && !Current->loadingIndicatorController.IsDisabling()) {
        Current->loadingIndicatorController.Disable(InstantDisable);
    }
}

void LoadingPopup::InstantDisable() {
    if (Current) {
        Current->isLoaded = nullptr;
        Current->loadingIndicatorController.InstantDisable();
        Current->GetNode().SetActive(false);
    }
}

LoadingPopup::LoadingPopup() : loadingIndicatorController(kit::AddLoadingIndicator(Holder())) {}

void LoadingPopup::OnActivate() {
    SubscriptionPopup::OnActivate();
    loadingIndicatorController.Enable();
    loadTime = 0;
}

void LoadingPopup::OnDeactivate() {
    SubscriptionPopup::OnDeactivate();
    isLoaded = nullptr;
    loadTime = 0;
}

void LoadingPopup::OnUpdate() {
    loadTime += engine::Time::Delta();
    // With a limit of 5 seconds, the popup goes in the first frame where the summed deltas reach
    // 5, even if the condition is still false. Without a condition, the limit alone decides.
    if ((isLoaded && isLoaded()) || loadTime >= maxLoadTime) {
        Disable();
        // Updates can go on until the indicator has finished, so dropping the condition here stops
        // further polling.
        isLoaded = nullptr;
        loadTime = 0;
    }
}

} // namespace quillora::subscription
