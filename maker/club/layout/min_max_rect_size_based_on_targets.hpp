#pragma once

#include "engine/ui/rect_transform.hpp"

namespace engine::ui {
class LayoutElement;
}

namespace quillora::subscription {

/// What the layout sets on a `MinMaxRectSizeBasedOnTargets`.
struct MinMaxRectSizeBasedOnTargetsOptions {
    /// Asks the group above for the size, instead of taking it.
    bool isLayoutElement = false;
    bool height = true;
    bool width = false;
    /// Leaves inactive targets out.
    bool checkIfActiveRT = false;
    std::vector<engine::Ref<engine::ui::RectTransform>> targets{};
    float minHeight = 200;
    float maxHeight = 750;
    float minWidth = 200;
    float maxWidth = 200;
    float widthPadding = 0;
    float heightPadding = 0;
};

/// Keeps its rectangle as large as some others together, within limits.
class MinMaxRectSizeBasedOnTargets final : public engine::ui::WithRect<>, public MinMaxRectSizeBasedOnTargetsOptions {
public:
    using Options = MinMaxRectSizeBasedOnTargetsOptions;

    explicit MinMaxRectSizeBasedOnTargets(Options options) : MinMaxRectSizeBasedOnTargetsOptions(std::move(options)) {}

    void AddTargetRectTransform(engine::ui::RectTransform& rect);
    void RemoveTargetRectTransform(engine::ui::RectTransform& rect) { std::erase(targets, &rect); }

    void OnUpdate() override;

private:
    engine::Vec2 FinalSize() const;

    /// What it sizes: its own rectangle, or the layout element on its node, found on first use; none sizes nothing.
    engine::ui::RectTransform& local{GetRect()};
    engine::ui::LayoutElement* layoutElement = nullptr;
    engine::Vec2 cachedLocalRectSize{0};
    engine::Vec2 cachedFinalSize{0};
};

} // namespace quillora::subscription
