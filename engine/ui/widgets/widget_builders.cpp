/*
 * Assembles scroll views and form widgets as small trees of nodes, with default sizes that follow
 * the font. Each builder makes the visible parts first and then adds the component that drives
 * them, because it keeps references to those parts. The form widgets share AddBackground for their
 * boxes, and PlainLine sets up single-line text.
 */
#include "engine/ui/widgets/widget_builders.hpp"

#include "engine/ui/graphics/mask.hpp"
#include "engine/ui/graphics/shapes.hpp"

namespace engine::ui {
namespace {

// In ems.
constexpr Vec2 FIELD_SIZE{10, 2};
constexpr float BOX_SIDE = 1.4f;
constexpr float BOX_GAP = 0.45f;
constexpr float CARET_HEIGHT = 1.1f;
constexpr float CHEVRON_SIDE = 0.9f;

// Unlike the values above, these stay the same whatever the font size.
constexpr float CORNER_RADIUS = 14;
constexpr float RIM_WIDTH = 3;
constexpr float RIM_ALPHA = 0.3f;
constexpr float PLACEHOLDER_ALPHA = 0.45f;
constexpr float CARET_WIDTH = 3;
constexpr float CAPTION_INDENT = 20;

/// The widget's sprite, or else a rounded box with a faint rim in the colour of its text.
template <class Definition>
Image& AddBackground(Parent parent, const Definition& definition, RectDefinition placement) {
    // Fills in the size just where the placement leaves it open: at a font size of 40, 10 by 2 ems
    // become 400 by 80.
    for (const Axis axis : {Horizontal, Vertical}) {
        if (placement.IsNatural(axis)) {
            placement.size[axis] = FIELD_SIZE[axis] * definition.fontSize;
        }
    }
    Node& node = AddRect(parent, placement).GetNode();
    auto& image = node.Add<Image>(definition.sprite ? definition.sprite : RoundedBox(CORNER_RADIUS), definition.color);
    if (!definition.sprite) {
        AddImage(node, {.name = "Rim",
                        .sprite = RoundedFrame(CORNER_RADIUS, RIM_WIDTH),
                        .anchor = Fill,
                        .color = definition.textColor.WithAlpha(RIM_ALPHA),
                        .blocksTouches = false});
    }
    return image;
}

// The text field relies on the single line and the left alignment, as it works out caret and slide
// along x alone.
TextDefinition PlainLine(std::string_view name, std::string_view text, float fontSize, Color color) {
    return {.name = name,
            .text = text,
            .anchor = Fill,
            .fontSize = fontSize,
            .color = color,
            .align = Left,
            .wraps = false,
            .isRich = false};
}

RectTransform& AddScrollContent(Node& view, const ScrollViewDefinition& definition) {
    const bool scrollsSideways = definition.horizontal && !definition.vertical;
    // The anchor stretches the content across an axis that stays still, and the pivot lets it grow
    // to the right and down. ScrollView rests content smaller than the view by the same pivot, so
    // short content stays at the top left.
    const Anchor anchor = (scrollsSideways         ? LeftEdge
                           : definition.horizontal ? TopLeft
                                                   : TopEdge)
                              .WithPivot(TopLeft.pivot);
    if (!definition.stacks) {
        return AddRect(view, {.name = "Content", .anchor = anchor});
    }
    const LineDefinition line{.name = "Content",
                              .anchor = anchor,
                              .padding = definition.padding,
                              .spacing = definition.spacing,
                              .align = definition.horizontal ? Left : Top,
                              .stretches = definition.stretches};
    // A view that scrolls both ways gets a column too.
    return (scrollsSideways ? AddRow(view, line) : AddColumn(view, line)).GetRect();
}

} // namespace

ScrollView& AddScrollView(Parent parent, const ScrollViewDefinition& definition) {
    Node& node = AddTouchArea(parent, PlacementOf(definition)).GetNode();
    node.Add<Mask>();
    // The content has to be a direct child of this node, as ScrollView takes the content's parent
    // for its viewport.
    auto& view = node.Add<ScrollView>(AddScrollContent(node, definition), definition.horizontal, definition.vertical);
    view.SetMovement(definition.movement);
    return view;
}

TextField& AddTextField(Parent parent, const TextFieldDefinition& definition) {
    Node& node = AddBackground(parent, definition, PlacementOf(definition)).GetNode();
    RectTransform& area = AddRect(node, {.name = "Area", .anchor = Fill, .margin = definition.padding});
    area.GetNode().Add<Mask>();
    const Color faint = definition.textColor.WithAlpha(PLACEHOLDER_ALPHA);
    Text& placeholder = AddText(area, PlainLine("Placeholder", definition.placeholder, definition.fontSize, faint));
    Text& label = AddText(area, PlainLine("Text", "", definition.fontSize, definition.textColor));
    // As a child of the label the caret moves along when a long text slides, so TextField places
    // it in the label's own coordinates.
    Image& caret = AddImage(label, {.name = "Caret",
                                    .anchor = Left,
                                    .size = {CARET_WIDTH, CARET_HEIGHT * definition.fontSize},
                                    .color = definition.textColor,
                                    .blocksTouches = false});
    // The constructor calls Show, which uses all three parts, so they must exist by now. On the
    // background's node the field finds the image to shade without SetImage.
    auto& field = node.Add<TextField>(TextFieldParts{label, placeholder, caret});
    field.SetContent(definition.content);
    field.SetCharacterLimit(definition.characterLimit);
    return field;
}

CheckBox& AddCheckBox(Parent parent, const CheckBoxDefinition& definition) {
    // At a font size of 40 the box is 56 wide, the gap 18 and the margin around the mark 7.
    const float side = BOX_SIDE * definition.fontSize;
    auto& row = AddRow(parent, {.name = definition.name,
                                .anchor = definition.anchor,
                                .position = definition.position,
                                .size = definition.size,
                                .margin = definition.margin,
                                .flex = definition.flex,
                                .spacing = BOX_GAP * definition.fontSize,
                                .align = Left});
    // Invisible, but it gives clicks on the gap between box and label something to hit.
    row.GetNode().Add<Image>(Sprite{}, colors::CLEAR);
    Image& box = AddBackground(row, definition, {.name = "Box", .size = Vec2(side)});
    Image& mark = AddImage(box, {.name = "Mark",
                                 .sprite = definition.mark ? definition.mark : CheckMark(),
                                 .anchor = Fill,
                                 .margin = side / 8,
                                 .color = definition.markColor,
                                 .keepsAspect = true});
    if (!definition.text.empty()) {
        // A row with a width of its own gives the label what box and gap leave over; without one
        // there is nothing to share out, and flex stays 0.
        const bool hasWidth = definition.size.x > 0 || definition.anchor.Stretches(Horizontal) || definition.flex > 0;
        AddText(row, {.name = "Label",
                      .text = definition.text,
                      .flex = hasWidth ? 1.f : 0.f,
                      .fontSize = definition.fontSize,
                      .color = definition.textColor,
                      .align = Left});
    }
    auto& checkBox = row.GetNode().Add<CheckBox>(mark, definition.isOn);
    // Without this the check box would shade the clear image on its own node.
    checkBox.SetImage(box);
    return checkBox;
}

DropDown& AddDropDown(Parent parent, const DropDownDefinition& definition) {
    Node& node = AddBackground(parent, definition, PlacementOf(definition)).GetNode();
    const float chevronSide = CHEVRON_SIDE * definition.fontSize;
    AddImage(node, {.name = "Arrow",
                    .sprite = Chevron(),
                    .anchor = Right,
                    .position = {-CAPTION_INDENT, 0},
                    .size = Vec2(chevronSide),
                    .color = definition.textColor});
    TextDefinition caption = PlainLine("Caption", "", definition.fontSize, definition.textColor);
    // At a font size of 40 the arrow is 36 wide, so the right margin of 20 + 36 = 56 keeps the
    // caption clear of it.
    caption.margin = {CAPTION_INDENT, 0, CAPTION_INDENT + chevronSide, 0};
    // A long option may shrink to half the font size to fit between the margins.
    caption.minFontSize = definition.fontSize / 2;
    auto& dropDown = node.Add<DropDown>(AddText(node, caption));
    dropDown.SetOptions(definition.options);
    return dropDown;
}

} // namespace engine::ui
