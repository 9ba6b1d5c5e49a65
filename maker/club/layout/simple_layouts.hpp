#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::subscription {

/// Stacks its node's active children every frame, and changes nothing about them but their place along one axis.
class SimpleLayout : public engine::ui::WithRect<> {
public:
    using Rects = std::vector<engine::Ref<engine::ui::RectTransform>>;

    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    void Arrange();

    void OnActivate() override { Arrange(); }
    /// Late, so that it sees the sizes that its children have given themselves in this frame.
    void OnLateUpdate() override { Arrange(); }

protected:
    SimpleLayout(engine::ui::Axis axis, float spacing, float startPadding, float endPadding, Rects followers)
        : _startPadding(startPadding), _endPadding(endPadding), _axis(axis), spacing(spacing),
          _followers(std::move(followers)) {}

    float _startPadding;
    float _endPadding;

private:
    /// Brings `childElements` up to date with the node's children.
    void CollectChildren();

    engine::ui::Axis _axis;
    float spacing;
    Rects _followers;
    /// The node's children, in order, as last collected.
    std::vector<engine::Ref<engine::Node>> childElements;
};

/// A column. It and its children have their pivots at the top.
class SimpleVerticalLayout final : public SimpleLayout {
public:
    struct Options {
        float spacing = 0;
        float topPadding = 0;
        float botPadding = 0;
        /// These take the column's height.
        Rects updateHeight{};
    };

    explicit SimpleVerticalLayout(const Options& options)
        : SimpleLayout(engine::ui::Vertical, options.spacing, options.topPadding, options.botPadding,
                       options.updateHeight) {}

    float TopPadding() const { return _startPadding; }
    void SetTopPadding(float padding) { _startPadding = padding; }
    float BotPadding() const { return _endPadding; }
    void SetBotPadding(float padding) { _endPadding = padding; }
};

/// A row. It and its children have their pivots at the left.
class SimpleHorizontalLayout final : public SimpleLayout {
public:
    struct Options {
        float spacing = 0;
        float leftPadding = 0;
        float rightPadding = 0;
        /// These take the row's width.
        Rects updateWidth{};
    };

    explicit SimpleHorizontalLayout(const Options& options)
        : SimpleLayout(engine::ui::Horizontal, options.spacing, options.leftPadding, options.rightPadding,
                       options.updateWidth) {}
};

} // namespace quillora::subscription
