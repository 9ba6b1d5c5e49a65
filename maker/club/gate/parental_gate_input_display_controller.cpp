#include "maker/club/gate/parental_gate_input_display_controller.hpp"

#include "maker/club/feedback/pulse_effect.hpp"

namespace quillora::subscription {

void ParentalGateInputDisplayController::DisplayInput(std::string_view input) const {
    for (const ParentalGateInputDisplayView& view : views) {
        const std::string_view digit = input.substr(0, 1);
        input.remove_prefix(digit.size());
        if (digit != view.text.GetText()) {
            view.text.GetNode().Parent()->GetOrAdd<PulseEffect>().DoPulseEffect();
        }
        view.dot.SetActive(digit.empty());
        view.text.SetText(digit);
    }
}

} // namespace quillora::subscription
