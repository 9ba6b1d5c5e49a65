#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// What the layout sets on a `ToggleHeight`.
struct ToggleHeightParts {
    /// Its own rectangle unless given.
    engine::ui::RectTransform* target = nullptr;
    engine::Seconds time = 0.35F;
    /// The heights below, rather than those that code sets.
    bool predefinedHeights = false;
    float contractedHeight = 0;
    float expandedHeight = 0;
};

/// Animates a rectangle between two heights: those of its layout, or those that code gives it.
class ToggleHeight final : public engine::ui::WithRect<>, public ToggleHeightParts {
public:
    using Definition = ToggleHeightParts;

    engine::Event<bool> ExpandStateChangeStarted;
    engine::Event<bool> ExpandStateChangeEnded;

    explicit ToggleHeight(const Definition& definition);

    bool Expanded() const { return expanded; }
    /// Only the flag: the height stays as it is.
    void Expanded(bool value) { expanded = value; }
    float ContractedHeight() const { return _contractedHeight; }
    void SetContractedHeight(float height) { _contractedHeight = height; }
    float ExpandedHeight() const { return _expandedHeight; }
    void SetExpandedHeight(float height) { _expandedHeight = height; }
    engine::Seconds Time() const { return time; }
    void SetTime(engine::Seconds seconds) { time = seconds; }
    float GetHeight(bool expanded) const;

    void Toggle() { Animate(!expanded); }
    void Expand(bool expanded);
    /// Animates to the present state's height, after that has changed.
    void Refresh() { Animate(expanded); }
    /// Without animation.
    void SetExpanded(bool expanded);
    void SetTargetHeight(float height);

private:
    void Animate(bool expanded);

    // The heights that code gives it.
    float _contractedHeight = 0;
    float _expandedHeight = 0;
    engine::Tween animationID;
    bool expanded = false;
};

} // namespace quillora::subscription
