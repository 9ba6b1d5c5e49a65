#pragma once

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// One digit's place: a dot while it is empty.
struct ParentalGateInputDisplayView {
    engine::Node& dot;
    engine::ui::Text& text;
};

/// Shows the digits typed so far.
class ParentalGateInputDisplayController {
public:
    void AddView(const ParentalGateInputDisplayView& view) { views.push_back(view); }
    void DisplayInput(std::string_view input) const;

private:
    std::vector<ParentalGateInputDisplayView> views;
};

} // namespace quillora::subscription
