#pragma once

#include "engine/ui/widgets/widget.hpp"

namespace engine::ui {

class Text;

/// Reports clicks on the graphics on and beneath its node, while it takes input.
class Button final : public Widget, public ClickHandler {
public:
    Event<> Clicked;

    /// The first text beneath it, or none.
    Text* Label() const;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace engine::ui
