/*
 * Shows the chosen option in the caption, and builds a list on a canvas of its own at each
 * opening, which Close destroys. `_list` tells whether one is open, so a further click does not
 * open a second. A click on an option closes the list and goes through SetValue like any other
 * caller; a click on the blocker only closes it.
 */
#include "engine/ui/widgets/drop_down.hpp"

#include "engine/core/screen.hpp"
#include "engine/ui/builders.hpp"
#include "engine/ui/graphics/shapes.hpp"
#include "engine/ui/screen_space.hpp"

namespace engine::ui {
namespace {

constexpr int LIST_ORDER = 1'000'000;
constexpr float LIST_PADDING = 6;
constexpr float OPTION_RADIUS = 10;
constexpr float OPTION_INDENT = 14;
constexpr float CHOSEN_ALPHA = 0.14f;
/// Reaches past every edge of the screen from anywhere on it.
constexpr Vec2 BLOCKER_SIZE{20'000, 20'000};

} // namespace

void DropDown::SetOptions(std::vector<std::string> options) {
    // The buttons of an open list hold indices into the old options.
    Close();
    _options = std::move(options);
    // Brings the index into the new range without raising ValueChanged: index 4 becomes 2 when
    // three options remain.
    SetValueSilently(_value);
}

void DropDown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    // Compared after clamping, so asking for index 9 of three options while the last is chosen
    // raises nothing.
    if (_value != before) {
        ValueChanged.Raise(_value);
    }
}

void DropDown::SetValueSilently(int index) {
    // The empty case is handled apart, since the upper limit would be -1 and there is no option to
    // read.
    _value = _options.empty() ? 0 : Clamp(index, 0, static_cast<int>(_options.size()) - 1);
    _caption.SetText(_options.empty() ? "" : _options[static_cast<size_t>(_value)]);
}

void DropDown::OnPointerClick(const PointerEvent&) {
    if (TakesInput() && !_list) {
        Open();
    }
}

void DropDown::OnDeactivate() {
    Widget::OnDeactivate();
    Close();
}

void DropDown::Open() {
    Canvas& layer = AddCanvas(*this, {.name = "List", .order = LIST_ORDER});
    _list = layer.GetNode();
    AddButton(layer, {.name = "Blocker", .size = BLOCKER_SIZE}).Clicked.Subscribe(this, &DropDown::Close);

    // A drop-down centred in the lower half of the screen opens upwards: the list's bottom is then
    // tied to its top edge, with a small gap. Otherwise the list's top hangs from its bottom edge.
    const bool opensUp = ScreenRectOf(GetRect()).Center().y < Screen::Size().y / 2;
    const Image* look = GetImage();
    auto& list =
        AddColumn(layer, {.name = "Options",
                          .sprite = look ? look->GetSprite() : Sprite{},
                          .anchor = opensUp ? TopEdge.WithPivot(Bottom.pivot) : BottomEdge.WithPivot(Top.pivot),
                          .position = {0, opensUp ? LIST_PADDING : -LIST_PADDING},
                          .color = look ? look->GetColor() : Color{},
                          .padding = LIST_PADDING,
                          .stretches = true});
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        AddOption(list.GetNode(), index);
    }
}

void DropDown::AddOption(Node& list, int index) {
    const std::string& option = _options[static_cast<size_t>(index)];
    // Options are as large as the drop-down itself. The chosen one gets a faint tint of the
    // caption's colour, the others the same colour at alpha 0.
    Button& button = AddButton(list, {.name = option,
                                      .sprite = RoundedBox(OPTION_RADIUS),
                                      .size = GetRect().Size(),
                                      .color = _caption.GetColor().WithAlpha(index == _value ? CHOSEN_ALPHA : 0)});
    Text& label = AddText(button, {.text = option, .anchor = Fill, .margin = {OPTION_INDENT, 0}});
    label.SetStyle(_caption.Style());
    label.SetColor(_caption.GetColor());
    // The index is captured by value, as the click comes long after AddOption has returned.
    // Closing comes first, so the list has been told to go before handlers of ValueChanged run.
    button.Clicked.Subscribe(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void DropDown::Close() {
    // With no list open this does nothing, which lets SetOptions and OnDeactivate call it
    // unconditionally.
    if (_list) {
        _list->Destroy();
    }
}

} // namespace engine::ui
