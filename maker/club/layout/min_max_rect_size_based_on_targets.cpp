#include "maker/club/layout/min_max_rect_size_based_on_targets.hpp"

#include "engine/ui/layout/layout_element.hpp"

namespace quillora::subscription {

namespace ui = engine::ui;

void MinMaxRectSizeBasedOnTargets::AddTargetRectTransform(ui::RectTransform& rect) {
    RemoveTargetRectTransform(rect);
    _options.targets.emplace_back(rect);
}

void MinMaxRectSizeBasedOnTargets::OnUpdate() {
    const engine::Vec2 size = FinalSize();
    const glm::bvec2 affects(_options.width, _options.height);
    if (!_options.isLayoutElement) {
        GetRect().SetSizeDelta(glm::mix(GetRect().SizeDelta(), size, affects));
        return;
    }
    auto& element = GetNode().GetOrAdd<ui::LayoutElement>();
    for (const ui::Axis axis : {ui::Horizontal, ui::Vertical}) {
        if (affects[axis] && element.Preferred(axis) != size[axis]) {
            element.SetPreferred(axis, size[axis]);
        }
    }
}

engine::Vec2 MinMaxRectSizeBasedOnTargets::FinalSize() const {
    engine::Vec2 sum = _options.padding;
    for (const auto& target : _options.targets) {
        if (target && (!_options.checkIfActiveRT || target->GetNode().IsActiveSelf())) {
            sum += target->Size() * target->GetNode().LocalScale().y;
        }
    }
    return glm::clamp(sum, _options.min, _options.max);
}

} // namespace quillora::subscription
