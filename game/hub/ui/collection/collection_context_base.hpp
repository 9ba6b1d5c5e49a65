#pragma once

#include "engine/scene/node.hpp"
#include "engine/tween/tweens.hpp"

#include <vector>

namespace lumbrook::hub {

/// The cells of a popup's grid, in the order in which they are shown.
template <class Element>
class CollectionContextBase : public engine::Component {
public:
    static constexpr engine::Seconds ELEMENT_SHOW_ANIM_TIME = 0.45F;
    static constexpr engine::Seconds ELEMENT_SHOW_DELAY_TIME = 0.05F;

    explicit CollectionContextBase(std::vector<Element*> elements) : _elements(std::move(elements)) {}

    const std::vector<Element*>& Elements() const { return _elements; }

    void Toggle(bool isEnabled) { GetNode().SetActive(isEnabled); }

    /// Pops the cells in one after another.
    void ScaleOutGridElements() const {
        engine::Seconds delay = 0;
        for (const Element* element : _elements) {
            engine::Node& cell = element->GetNode();
            engine::tween::Kill(cell);
            cell.SetLocalScale(0);
            engine::tween::Scale(cell, 1, ELEMENT_SHOW_ANIM_TIME).SetEase(engine::Ease::OutBack).SetDelay(delay);
            delay += ELEMENT_SHOW_DELAY_TIME;
        }
    }

private:
    std::vector<Element*> _elements;
};

} // namespace lumbrook::hub
