#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Scales its node down about its pivot, never up, until its rectangle and those of its children lie inside the
/// parent's rectangle, at least `margin` from each edge.
class ShrinkToFit final : public engine::ui::WithRect<> {
public:
    explicit ShrinkToFit(float margin) : _margin(margin) {}

    void OnActivate() override { Fit(); }
    /// Late, so that it sees the sizes that the layouts have given in this frame.
    void OnLateUpdate() override { Fit(); }
    void Fit();

private:
    float _margin;
};

} // namespace quillora::subscription
