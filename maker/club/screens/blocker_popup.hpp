#pragma once

#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// The one shared, invisible catcher of all touches.
class BlockerPopup final : public SubscriptionPopup {
public:
    static inline engine::Ref<BlockerPopup> Current;

    static void Open();
    static void Disable();
    static bool IsOpened() { return Current && Current->GetNode().IsActiveSelf(); }

    BlockerPopup();

    void Show() override {}
    void Close() override { Disable(); }
};

} // namespace quillora::subscription
