/*
 * Combines the canvas groups on a node and its ancestors into one value by multiplying what each
 * returns. For the two switches this acts as a logical and: 1 * 0 * 1 gives 0, so false. With no
 * group on the way, the result is 1 or true.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/node.hpp"

namespace engine::ui {
namespace {

template <class T>
T ProductFrom(const Node* node, T (CanvasGroup::*value)() const) {
    float product = 1;
    for (; node; node = node->Parent()) {
        if (const auto* group = node->Get<CanvasGroup>()) {
            product *= static_cast<float>((group->*value)());
        }
    }
    return static_cast<T>(product);
}

} // namespace

float CanvasGroup::AlphaAt(const Node& node) {
    return ProductFrom(&node, &CanvasGroup::Alpha);
}

bool CanvasGroup::IsInteractableAt(const Node& node) {
    return ProductFrom(&node, &CanvasGroup::IsInteractable);
}

bool CanvasGroup::BlocksTouchesAt(const Node& node) {
    return ProductFrom(&node, &CanvasGroup::BlocksTouches);
}

} // namespace engine::ui
