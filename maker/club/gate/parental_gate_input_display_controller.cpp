/*
 * Deals the typed digits out to the places in order, one each; places left over show their dots.
 */
#include "maker/club/gate/parental_gate_input_display_controller.hpp"

namespace quillora::subscription {

void ParentalGateInputDisplayController::DisplayInput(std::string_view input) const {
    for (const ParentalGateInputDisplayView& view : views) {
        // On an empty input this yields an empty digit: "19" fills two places and leaves dots in
        // the rest.
        const std::string_view digit = input.substr(0, 1);
        input.remove_prefix(digit.size());
        view.dot.SetActive(digit.empty());
        view.text.SetText(digit);
    }
}

} // namespace quillora::subscription
