#pragma once

#include "maker/club/gate/parental_gate_input_display_controller.hpp"
#include "maker/club/screens/subscription_popup.hpp"

namespace quillora::subscription {

/// Asks for a birth year, and lets grown-ups through. The result is delivered exactly once; closing counts as failing.
class SubscriptionParentalGatePopup final : public SubscriptionPopup {
public:
    using Completion = std::function<void(bool passed)>;
    static constexpr std::size_t DIGITS = 4;

    static void Open(Completion onCompleted);

    explicit SubscriptionParentalGatePopup(Completion onCompleted);

    void NumberButtonClicked(int number);
    void DeleteButtonClicked();
    void Close() override;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void BuildLayout();

    int minimumAge = 18;
    int maximumAge = 120;
    /// The year that ages are counted to, fixed when the popup is made.
    int currentYear = 0;
    Completion parentalGateComplete;
    ParentalGateInputDisplayController inputDisplayController;
    std::string inputYear;
};

} // namespace quillora::subscription
