#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Keeps its rectangle as large as some others together, within limits.
class MinMaxRectSizeBasedOnTargets final : public engine::ui::WithRect<> {
public:
    struct Options {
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

    explicit MinMaxRectSizeBasedOnTargets(Options options) : _options(std::move(options)) {}

    void AddTargetRectTransform(engine::ui::RectTransform& rect);
    void RemoveTargetRectTransform(engine::ui::RectTransform& rect) { std::erase(_options.targets, &rect); }

    void OnUpdate() override;

private:
    engine::Vec2 FinalSize() const;

    Options _options;
    engine::Vec2 cachedLocalRectSize{0};
    engine::Vec2 cachedFinalSize{0};
};

} // namespace quillora::subscription
