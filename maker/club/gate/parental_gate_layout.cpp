/*
 * Lays out the parental gate popup in two halves, the question with its digit places and the
 * keypad. The places are registered with `inputDisplayController` and the keys call the popup's
 * click methods, so the layout has to exist before the first `DisplayInput`.
 */
#include "engine/ui/ui.hpp"
#include "maker/club/gate/subscription_parental_gate_popup.hpp"
#include "maker/club/panel/subscription_root.hpp"
#include "maker/club/style/club_kit.hpp"

namespace quillora::subscription {
namespace {

namespace ui = engine::ui;

constexpr float TEXT_WIDTH = 520;
constexpr engine::Vec2 KEY_SIZE{146, 136};

// The dot and the text share one box, and `DisplayInput` turns the dot off once the text holds a
// digit.
ParentalGateInputDisplayView AddDigitPlace(ui::Parent row) {
    auto& box =
        ui::AddImage(row, {.name = "Digit", .sprite = ui::RoundedBox(24), .size = {104, 124}, .color = kit::PAGE});
    return {ui::AddImage(box, {.name = "Dot", .sprite = ui::RoundedBox(12), .color = kit::SOFT_INK.WithAlpha(0.5F)})
                .GetNode(),
            ui::AddText(box, {.anchor = ui::Fill, .fontSize = 76, .color = kit::INK})};
}

ui::Button& AddKey(ui::Parent keypad, std::string_view name, std::string_view text, engine::Sprite icon = {}) {
    return kit::WithFeedback(ui::AddButton(keypad, {.name = name,
                                                    .sprite = "club/key",
                                                    .icon = icon,
                                                    .text = text,
                                                    .size = KEY_SIZE,
                                                    .fontSize = 64,
                                                    .textColor = kit::INK}));
}

} // namespace

void SubscriptionParentalGatePopup::BuildLayout() {
    const bool portrait = SubscriptionRoot::PortraitMode();
    // Portrait puts the question above the keypad; otherwise they stand side by side, on a card of
    // 1220 instead of 820.
    auto& halves = (portrait ? ui::AddColumn : ui::AddRow)(AddCard(portrait ? 820 : 1220), {.spacing = 50});

    auto& question = ui::AddColumn(halves, {.name = "Question", .spacing = 18});
    ui::AddImage(question, {.name = "Lock", .sprite = "club/lock"});
    kit::AddLabel(question, "parental_gate_top_text", {.size = {TEXT_WIDTH, 0}, .fontSize = 56, .color = kit::INK});
    kit::AddLabel(question, "parental_gate_bottom_text",
                  {.size = {TEXT_WIDTH, 0}, .fontSize = 38, .color = kit::SOFT_INK});
    auto& digits = ui::AddRow(question, {.name = "Digits", .spacing = 16});
    // `DIGITS` also ends the input, so there is a place for each digit that the popup accepts. The
    // order of adding is the order of filling.
    for (std::size_t i = 0; i < DIGITS; ++i) {
        inputDisplayController.AddView(AddDigitPlace(digits));
    }
    kit::AddLabel(
        question, "parental_gate_info_text",
        {.size = {TEXT_WIDTH, 0}, .fontSize = 28, .color = kit::SOFT_INK, .weight = engine::FontWeight::Medium});

    // Three keys of 146 with two gaps of 12 make the keypad 462 wide.
    auto& keypad = ui::AddGrid(
        halves, {.name = "Keypad", .cellSize = KEY_SIZE, .padding = {0, 30, 0, 0}, .spacing = {12, 10}, .columns = 3});
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        // Zero comes last, after an empty cell. With the delete key that makes twelve cells, and
        // the fourth row reads gap, 0, delete.
        if (digit == 0) {
            ui::AddRect(keypad, {.name = "Gap"});
        }
        // The digit is captured by value, as the handler outlives the loop.
        AddKey(keypad, fmt::format("Key{}", digit), std::to_string(digit)).Clicked.Subscribe(this, [this, digit] {
            NumberButtonClicked(digit);
        });
    }
    AddKey(keypad, "Delete", "", "club/backspace")
        .Clicked.Subscribe(this, &SubscriptionParentalGatePopup::DeleteButtonClicked);
}

} // namespace quillora::subscription
