#pragma once

#include "engine/scene/component.hpp"

namespace engine::ui {

/// Fades its node and all beneath it, and switches their input. Nested groups multiply.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(float alpha = 1) : _alpha(alpha) {}

    /// What the groups on and above a node leave of each.
    static float AlphaAt(const Node& node);
    static bool IsInteractableAt(const Node& node);
    static bool BlocksTouchesAt(const Node& node);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    /// Off, the widgets inside do not work, but touches still stop at them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// Off, touches pass through.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocksTouches) { _blocksTouches = blocksTouches; }

private:
    float _alpha;
    bool _isInteractable = true;
    bool _blocksTouches = true;
};

} // namespace engine::ui
