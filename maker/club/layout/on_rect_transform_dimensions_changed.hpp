#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Passes on its rectangle's changes of size while it is active.
class OnRectTransformDimensionsChanged final : public engine::ui::WithRect<> {
public:
    engine::Event<> onChanged;

    void OnActivate() override {
        GetRect().SizeChanged.Subscribe(this, [this] { onChanged.Raise(); });
    }
    void OnDeactivate() override { GetRect().SizeChanged.Unsubscribe(this); }
};

} // namespace quillora::subscription
