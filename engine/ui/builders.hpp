#pragma once

#include "engine/ui/canvas.hpp"
#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/layout/grid_layout.hpp"
#include "engine/ui/layout/linear_layout.hpp"
#include "engine/ui/widgets/button.hpp"

/// The fields that place an element. In every definition they follow the name and the content, in this order:
/// - `anchor` and `position`: where it hangs in its parent. A row, column or grid overrules both.
/// - `size`: along a stretched axis it is added to the parent's. Otherwise 0 means the natural size: a sprite's own (or
///   in proportion to the other axis), and for a text or group that of its content, kept up to date.
/// - `margin`: room left to the parent's edges along stretched axes.
/// - `flex`: its share of the room that is left in a row or column.
#define ENGINE_UI_PLACEMENT                                                                                            \
    Anchor anchor = Center;                                                                                            \
    Vec2 position{0};                                                                                                  \
    Vec2 size{0};                                                                                                      \
    Edges margin{};                                                                                                    \
    float flex = 0

/// Each builder adds a child node and returns its main component, which can be the parent of the next:
///
///     auto& panel = ui::AddColumn(canvas, {.name = "Panel", .sprite = "ui/panel", .padding = 40, .spacing = 20});
///     ui::AddText(panel, {.text = "Well done!", .fontSize = 72, .outline = {6, PLUM}});
///     ui::AddButton(panel, {.name = "Ok", .sprite = "ui/ok"}).Clicked.Subscribe(this, &Popup::Close);
namespace engine::ui {

/// A node, or any component on it.
struct Parent {
    Node& node;

    Parent(Node& parent) : node(parent) {}
    Parent(const Component& component) : node(component.GetNode()) {}
};

struct CanvasDefinition {
    std::string_view name = "Canvas";
    RenderMode mode = RenderMode::Overlay;
    Camera* camera = nullptr;
    float planeDistance = 5;
    int order = 0;
    /// See `CanvasScaler`; 0 for none. In the world it is the canvas's size, at 100 units to a world unit.
    Vec2 reference{1920, 1080};
    std::optional<float> match{};
};

struct RectDefinition {
    std::string_view name = "Rect";
    ENGINE_UI_PLACEMENT;

    /// Whether it takes its natural size along the axis: no size is given, and the anchors do not stretch it.
    bool IsNatural(Axis axis) const { return size[axis] == 0 && !anchor.Stretches(axis); }
};

struct ImageDefinition {
    std::string_view name = "Image";
    Sprite sprite{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    SpriteMode mode = SpriteMode::Sliced;
    bool keepsAspect = false;
    FillMethod fillMethod = FillMethod::FromLeft;
    float fillAmount = 1;
    bool blocksTouches = true;
};

struct TextDefinition {
    std::string_view name = "Text";
    std::string_view text{};
    ENGINE_UI_PLACEMENT;
    float fontSize = 48;
    /// Above 0, the text shrinks as far as this to fit `size`.
    float minFontSize = 0;
    Color color{};
    TextOutline outline{};
    Anchor align = Center;
    FontWeight weight = FontWeight::Bold;
    bool wraps = true;
    bool isRich = true;
    float lineSpacing = 1;
    float arcDegrees = 0;
    std::vector<Sprite> icons{};
};

struct ButtonDefinition {
    std::string_view name = "Button";
    Sprite sprite{};
    /// A picture in the middle, at its own size or smaller.
    Sprite icon{};
    /// A label, which shrinks to fit.
    std::string_view text{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    float fontSize = 48;
    Color textColor{};
    TextOutline outline{};
};

struct LineDefinition {
    std::string_view name = "Group";
    /// A background.
    Sprite sprite{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    Edges padding{};
    float spacing = 0;
    Anchor align = Center;
    /// Makes the children as high as the row or as wide as the column.
    bool stretches = false;
};

struct GridDefinition {
    std::string_view name = "Grid";
    ENGINE_UI_PLACEMENT;
    Vec2 cellSize{100, 100};
    Edges padding{};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;
    Anchor align = Top;
};

/// Inside another canvas it fills its parent, and only `name` and `order` count.
Canvas& AddCanvas(Parent parent, const CanvasDefinition& definition = {});
RectTransform& AddRect(Parent parent, const RectDefinition& definition = {});
Image& AddImage(Parent parent, const ImageDefinition& definition);
/// An invisible rectangle that stops touches.
Image& AddTouchArea(Parent parent, const RectDefinition& definition);
Text& AddText(Parent parent, const TextDefinition& definition);
/// Without a sprite it is invisible, apart from its children.
Button& AddButton(Parent parent, const ButtonDefinition& definition);
LinearLayout& AddRow(Parent parent, const LineDefinition& definition = {});
LinearLayout& AddColumn(Parent parent, const LineDefinition& definition = {});
GridLayout& AddGrid(Parent parent, const GridDefinition& definition);
/// Takes up the room that is left in a row or column.
RectTransform& AddSpacer(Parent parent);

/// The name and placement of any definition.
template <class Definition>
RectDefinition PlacementOf(const Definition& of) {
    return {of.name, of.anchor, of.position, of.size, of.margin, of.flex};
}

} // namespace engine::ui
