#pragma once

#include <limits>

#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

class LoadingIndicatorController;

/// The one shared overlay that blocks all input while something loads.
class LoadingPopup final : public SubscriptionPopup {
public:
    static inline engine::Ref<LoadingPopup> Current;

    /// It hides itself as soon as `isLoaded`, if given, is true, or the time is up.
    static void Open(std::function<bool()> isLoaded = {},
                     engine::Seconds maxLoadTime = std::numeric_limits<float>::max());
    /// Opens it, and returns a callback for a request. That hides it again, and then hands the answer to `onAnswer`
    /// if `screen` is still there: the popup goes on any answer, or a screen closed while it waited would leave it up
    /// over the whole panel.
    template <class Callback>
    static auto OpenUntil(engine::Owner screen, Callback onAnswer) {
        Open();
        return [deliver = engine::WhileAlive(screen, std::move(onAnswer))](const auto&... answer) mutable {
            Disable();
            deliver(answer...);
        };
    }
    static void Disable();
    static void InstantDisable();
    static bool IsOpened() { return Current && Current->GetNode().IsActiveSelf(); }

    LoadingPopup();

    void Show() override {}
    void Close() override { Disable(); }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    LoadingIndicatorController& loadingIndicatorController;
    /// Whether what it waits for is ready; may be empty.
    std::function<bool()> isLoaded;
    engine::Seconds maxLoadTime = std::numeric_limits<float>::max();
    /// Since it was last enabled.
    engine::Seconds loadTime = 0;
};

} // namespace quillora::subscription
