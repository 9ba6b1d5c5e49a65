#pragma once

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

/// Keeps its rectangle at the size of the node's content: its group, else its text or image. It gives way on an axis
/// that the group above stretches.
class SizeFitter final : public WithRect<> {
public:
    SizeFitter(bool fitsWidth, bool fitsHeight) : _fits{fitsWidth, fitsHeight} {}

    bool Fits(Axis axis) const { return _fits[axis] && IsEnabled(); }

    void OnActivate() override;

private:
    std::array<bool, 2> _fits;
};

} // namespace engine::ui
