#pragma once

#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Animates its rectangle between two heights.
class ToggleHeight final : public engine::ui::WithRect<> {
public:
    engine::Event<bool> ExpandStateChangeStarted;
    engine::Event<bool> ExpandStateChangeEnded;

    ToggleHeight(float contractedHeight, float expandedHeight, engine::Seconds time = 0.35F)
        : _contractedHeight(contractedHeight), _expandedHeight(expandedHeight), _time(time) {}

    bool Expanded() const { return _expanded; }
    float GetHeight(bool expanded) const { return expanded ? _expandedHeight : _contractedHeight; }
    float ContractedHeight() const { return _contractedHeight; }
    void SetContractedHeight(float height) { _contractedHeight = height; }
    float ExpandedHeight() const { return _expandedHeight; }
    void SetExpandedHeight(float height) { _expandedHeight = height; }
    engine::Seconds Time() const { return _time; }
    void SetTime(engine::Seconds time) { _time = time; }

    void Toggle() { Animate(!_expanded); }
    void Expand(bool expanded);
    /// Animates to the present state's height, after that has changed.
    void Refresh() { Animate(_expanded); }
    /// Without animation.
    void SetExpanded(bool expanded);
    void SetTargetHeight(float height) { GetRect().SetSizeDelta({GetRect().SizeDelta().x, height}); }

private:
    void Animate(bool expanded);

    float _contractedHeight;
    float _expandedHeight;
    engine::Seconds _time;
    engine::Tween _animation;
    bool _expanded = false;
};

} // namespace quillora::subscription
