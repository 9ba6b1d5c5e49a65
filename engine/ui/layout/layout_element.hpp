#pragma once

#include "engine/ui/rect_transform.hpp"

#include <optional>

namespace engine::ui {

/// Tells the group above its node how to size it.
class LayoutElement final : public WithRect<> {
public:
    /// May be animated.
    std::optional<float> Preferred(Axis axis) const { return _preferred[axis]; }
    void SetPreferred(Axis axis, std::optional<float> size);
    float PreferredWidth() const { return _preferred[Horizontal].value_or(GetRect().Width()); }
    float PreferredHeight() const { return _preferred[Vertical].value_or(GetRect().Height()); }
    void SetPreferredWidth(float width) { SetPreferred(Horizontal, width); }

    /// Its share of the room that is left along a row or column, on top of a preferred size set here.
    float Flex() const { return _flex; }
    void SetFlex(float flex);
    /// An ignored child stays where its anchors put it, like a background or a badge.
    bool IsIgnored() const { return _isIgnored; }
    void SetIgnored(bool isIgnored);

private:
    std::array<std::optional<float>, 2> _preferred;
    float _flex = 0;
    bool _isIgnored = false;
};

} // namespace engine::ui
