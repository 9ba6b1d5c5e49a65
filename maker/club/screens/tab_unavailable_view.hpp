#pragma once

#include "maker/club/screens/subscription_view.hpp"

namespace quillora::subscription {

/// Stands in for a tab whose data did not arrive in time.
class TabUnavailableView final : public SubscriptionView {
public:
    static TabUnavailableView& Open() { return Create<TabUnavailableView>("TabUnavailableView"); }

    TabUnavailableView();
};

} // namespace quillora::subscription
