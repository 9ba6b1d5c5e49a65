/*
 * Turns plain definitions into child nodes with their components, with `AddRect` as the step that
 * every builder goes through. Natural sizes are settled in two ways: images and buttons get fixed
 * numbers worked out before their node exists, while texts, lines and grids get a `SizeFitter`
 * once their content component is in place. Composite builders reuse the simple ones, so a button
 * is a rectangle with an image, to which `AddImage` and `AddText` add the icon and label as
 * children.
 */
#include "engine/ui/builders.hpp"

#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/layout/layout_element.hpp"
#include "engine/ui/layout/size_fitter.hpp"

namespace engine::ui {
namespace {

// In ems: what a button adds to its label's size, and what it keeps free at either side.
constexpr Vec2 LABEL_ROOM{1.5f, 0.75f};
// Both sides together take 0.8 em of the 1.5 em that `LABEL_ROOM` adds to the width, so a button
// sized for its label has 0.7 em to spare.
constexpr float LABEL_MARGIN = 0.4f;
/// The largest share of a button that its icon takes.
constexpr float ICON_SHARE = 0.68f;
// As a share of the label's font size: at 48 the label may shrink to 19.2.
constexpr float SMALLEST_LABEL = 0.4f;

// Fills in the axes that have no size. With a sprite of 200 by 100, a size of {0, 50} becomes
// {100, 50}, and {0, 0} becomes {200, 100}. Without a sprite the placement comes back as it was.
RectDefinition SizedBySprite(RectDefinition placement, const Sprite& sprite) {
    if (!sprite) {
        return placement;
    }
    // Both axes are judged by the size as it was given, so a width filled in first does not pass
    // for a given one when the height is worked out.
    const RectDefinition given = placement;
    for (const auto& [axis, other] : {std::pair(Horizontal, Vertical), std::pair(Vertical, Horizontal)}) {
        if (given.IsNatural(axis)) {
            // Along a stretched axis `size` is only an addition to the parent's, not the real
            // extent, so no proportion can be taken from it.
            const bool keepsShape = given.size[other] > 0 && !given.anchor.Stretches(other);
            placement.size[axis] = sprite.Size()[axis] * (keepsShape ? given.size[other] / sprite.Size()[other] : 1);
        }
    }
    return placement;
}

// Adds a fitter only if some axis is natural, and tells it which, so that a given or stretched
// size is left alone.
void FitNaturalAxes(Node& node, const RectDefinition& placement) {
    if (placement.IsNatural(Horizontal) || placement.IsNatural(Vertical)) {
        node.Add<SizeFitter>(placement.IsNatural(Horizontal), placement.IsNatural(Vertical));
    }
}

LinearLayout& AddLine(Parent parent, Axis direction, const LineDefinition& definition) {
    Node& node = AddRect(parent, PlacementOf(definition)).GetNode();
    // The background sits on the group's own node. A node's own renderers are drawn before its
    // children, so it ends up behind them.
    if (definition.sprite) {
        node.Add<Image>(definition.sprite, definition.color);
    }
    auto& line = node.Add<LinearLayout>(direction, definition.spacing, definition.stretches);
    line.SetPadding(definition.padding);
    line.SetAlignment(definition.align);
    FitNaturalAxes(node, PlacementOf(definition));
    return line;
}

/// A button with a label and a sprite that can stretch is as large as the label needs.
RectDefinition ButtonPlacement(const ButtonDefinition& definition) {
    RectDefinition placement = PlacementOf(definition);
    const Sprite& sprite = definition.sprite;
    // Without text the picture sets the size, the sprite before the icon. A sprite without a left
    // border does so even when there is a label, which then has to shrink into it.
    if (definition.text.empty() || (sprite && sprite.GetBorder().left == 0)) {
        return SizedBySprite(placement, sprite ? sprite : definition.icon);
    }
    TextBlock label;
    label.SetText(std::string(definition.text));
    label.SetStyle({.fontSize = definition.fontSize});
    // At font size 48 the room is 72 by 36, so a label of 200 by 58 needs 272 by 94. With a sprite
    // of 300 by 80, the natural size becomes 300 by 94. This is measured once: `AddButton` adds no
    // fitter that would follow a later change of text.
    const Vec2 needed = Vec2(label.PreferredWidth(), label.PreferredHeight()) + LABEL_ROOM * definition.fontSize;
    for (const Axis axis : {Horizontal, Vertical}) {
        if (placement.IsNatural(axis)) {
            placement.size[axis] = std::max(needed[axis], sprite.Size()[axis]);
        }
    }
    return placement;
}

void AddIcon(Parent button, const Sprite& icon, Vec2 room) {
    // The 1 in the minimum keeps an icon from being enlarged. A button of 200 by 100 with a sprite
    // leaves 136 by 68, so an icon of 100 by 100 is scaled by 0.68. If either axis has no room, as
    // when the size is not positive, the icon keeps its own size.
    const float scale = room.x > 0 && room.y > 0 ? std::min({room.x / icon.Size().x, room.y / icon.Size().y, 1.f}) : 1;
    AddImage(
        button,
        {.name = "Icon", .sprite = icon, .size = icon.Size() * scale, .keepsAspect = true, .blocksTouches = false});
}

} // namespace

Canvas& AddCanvas(Parent parent, const CanvasDefinition& definition) {
    // This has to be known first, since a nested canvas just fills its parent and gets neither a
    // reference size nor a scaler of its own.
    const bool isNested = parent.node.GetInParents<Canvas>() != nullptr;
    RectTransform& rect = AddRect(parent, {.name = definition.name, .anchor = isNested ? Fill : Center});
    Node& node = rect.GetNode();
    if (!isNested && definition.mode == RenderMode::World) {
        rect.SetSize(definition.reference);
        node.SetLocalScale(1 / ART_UNITS_PER_WORLD_UNIT);
    } else if (!isNested && definition.reference != Vec2(0)) {
        // The scaler must be added before the canvas, whose constructor calls `Refit` and there
        // looks for a scaler on the root's node.
        node.Add<CanvasScaler>(definition.reference, definition.match);
    }
    auto& canvas = node.Add<Canvas>(definition.mode, definition.camera, definition.planeDistance);
    canvas.SetSortingOrder(definition.order);
    return canvas;
}

RectTransform& AddRect(Parent parent, const RectDefinition& definition) {
    const Anchor& anchor = definition.anchor;
    // Holds 1 for a stretched axis and 0 for the other, so the products below drop the margins
    // wherever the anchors do not stretch.
    const Vec2 stretched(anchor.Stretches(Horizontal), anchor.Stretches(Vertical));
    const Vec2 lost = definition.margin.Total() * stretched;
    // Shrinking happens around the pivot, so the position must make up for uneven margins. With 30
    // left, 10 right and the pivot at 0.5, the width loses 40 and the shift is 30 - 20 = 10, which
    // puts the edges 30 and 10 inside the parent's.
    const Vec2 shift = Vec2(definition.margin.left, definition.margin.bottom) * stretched - lost * anchor.pivot;

    Node& node = parent.node.AddChild(definition.name);
    auto& rect = node.Add<RectTransform>(anchor, definition.size - lost);
    rect.SetAnchoredPosition(definition.position + shift);
    if (definition.flex > 0) {
        node.Add<LayoutElement>().SetFlex(definition.flex);
    }
    return rect;
}

Image& AddImage(Parent parent, const ImageDefinition& definition) {
    Node& node = AddRect(parent, SizedBySprite(PlacementOf(definition), definition.sprite)).GetNode();
    auto& image = node.Add<Image>(definition.sprite, definition.color);
    image.SetMode(definition.mode);
    image.SetKeepsAspect(definition.keepsAspect);
    image.SetFillMethod(definition.fillMethod);
    image.SetFillAmount(definition.fillAmount);
    image.SetBlocksTouches(definition.blocksTouches);
    return image;
}

Image& AddTouchArea(Parent parent, const RectDefinition& definition) {
    return AddRect(parent, definition).GetNode().Add<Image>(Sprite{}, colors::CLEAR);
}

Text& AddText(Parent parent, const TextDefinition& definition) {
    Node& node = AddRect(parent, PlacementOf(definition)).GetNode();
    auto& text = node.Add<Text>(std::string(definition.text), TextStyle{.fontSize = definition.fontSize,
                                                                        .minFontSize = definition.minFontSize,
                                                                        .weight = definition.weight,
                                                                        .alignment = definition.align.pivot,
                                                                        .outline = definition.outline,
                                                                        .wraps = definition.wraps,
                                                                        .isRich = definition.isRich,
                                                                        .lineSpacing = definition.lineSpacing,
                                                                        .arcDegrees = definition.arcDegrees,
                                                                        .icons = definition.icons});
    text.SetColor(definition.color);
    FitNaturalAxes(node, PlacementOf(definition));
    return text;
}

Button& AddButton(Parent parent, const ButtonDefinition& definition) {
    RectTransform& rect = AddRect(parent, ButtonPlacement(definition));
    Node& node = rect.GetNode();
    // The image is added even without a sprite, in a clear color, so that the button still has a
    // graphic on its node to receive touches.
    node.Add<Image>(definition.sprite, definition.sprite ? definition.color : colors::CLEAR);
    if (definition.icon) {
        // `rect` already has the size from `ButtonPlacement`. The icon is held to a share of it
        // only when there is a sprite to leave visible around it.
        AddIcon(node, definition.icon, rect.Size() * (definition.sprite ? ICON_SHARE : 1));
    }
    if (!definition.text.empty()) {
        AddText(node, {.name = "Label",
                       .text = definition.text,
                       .anchor = Fill,
                       .margin = {LABEL_MARGIN * definition.fontSize, 0},
                       .fontSize = definition.fontSize,
                       .minFontSize = definition.fontSize * SMALLEST_LABEL,
                       .color = definition.textColor,
                       .outline = definition.outline});
    }
    return node.Add<Button>();
}

LinearLayout& AddRow(Parent parent, const LineDefinition& definition) {
    return AddLine(parent, Horizontal, definition);
}

LinearLayout& AddColumn(Parent parent, const LineDefinition& definition) {
    return AddLine(parent, Vertical, definition);
}

GridLayout& AddGrid(Parent parent, const GridDefinition& definition) {
    Node& node = AddRect(parent, PlacementOf(definition)).GetNode();
    auto& grid = node.Add<GridLayout>(definition.cellSize, definition.spacing, definition.columns, definition.rows);
    grid.SetPadding(definition.padding);
    grid.SetAlignment(definition.align);
    FitNaturalAxes(node, PlacementOf(definition));
    return grid;
}

RectTransform& AddSpacer(Parent parent) {
    // Its own size is 0, so it takes space only through `flex`. One at each end of a row shares
    // the free room equally and centers what is between.
    return AddRect(parent, {.name = "Spacer", .flex = 1});
}

} // namespace engine::ui
