#pragma once

#include "engine/ui/builders.hpp"
#include "engine/ui/widgets/check_box.hpp"
#include "engine/ui/widgets/drop_down.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "engine/ui/widgets/text_field.hpp"

/// The builders of scroll views and form widgets. Without a sprite a form widget is a rounded box in `color`, and
/// without a size it suits its font.
namespace engine::ui {

inline constexpr Color WIDGET_INK = Color::Hex(0x33303d);

struct ScrollViewDefinition {
    std::string_view name = "ScrollView";
    ENGINE_UI_PLACEMENT;
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    /// Makes the content a column (a row, if it only scrolls sideways) that grows with its children. Without it the
    /// content is a bare rectangle at the top left, stretched along an axis that does not scroll, for you to size.
    bool stacks = true;
    Edges padding{};
    float spacing = 0;
    /// See `LineDefinition`.
    bool stretches = true;
};

struct TextFieldDefinition {
    std::string_view name = "TextField";
    Sprite sprite{};
    std::string_view placeholder{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    float fontSize = 40;
    Color textColor = WIDGET_INK;
    Edges padding{20, 0};
    FieldContent content = FieldContent::Any;
    size_t characterLimit = 0;
};

struct CheckBoxDefinition {
    std::string_view name = "CheckBox";
    Sprite sprite{};
    Sprite mark{};
    /// A label to the right of the box; it can be clicked too.
    std::string_view text{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    float fontSize = 40;
    Color textColor = WIDGET_INK;
    Color markColor = WIDGET_INK;
    bool isOn = false;
};

struct DropDownDefinition {
    std::string_view name = "DropDown";
    Sprite sprite{};
    std::vector<std::string> options{};
    ENGINE_UI_PLACEMENT;
    Color color{};
    float fontSize = 40;
    Color textColor = WIDGET_INK;
};

/// Add the children to its `Content()`.
ScrollView& AddScrollView(Parent parent, const ScrollViewDefinition& definition);
TextField& AddTextField(Parent parent, const TextFieldDefinition& definition);
CheckBox& AddCheckBox(Parent parent, const CheckBoxDefinition& definition);
DropDown& AddDropDown(Parent parent, const DropDownDefinition& definition);

} // namespace engine::ui
