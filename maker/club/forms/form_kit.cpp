/*
 * Builds the fields, labels and buttons of a form under a given parent and attaches the components
 * that make them behave. The email and password fields come from one private builder, which hands
 * back the input together with its line, because the component added next needs both. The code
 * field is built apart, as its input is invisible and separate boxes show the digits. The
 * functions return references to what they built, and ChainFields takes such references, so it
 * comes after the fields and the button exist.
 */
#include "maker/club/forms/form_kit.hpp"

#include "engine/ui/ui.hpp"
#include "maker/club/forms/number_input_controller.hpp"
#include "maker/club/forms/password_asterisk_update.hpp"
#include "maker/club/links/terms_and_privacy.hpp"
#include "maker/club/links/text_url_link.hpp"
#include "maker/club/localization/subscription_localization_manager.hpp"

namespace quillora::subscription {

namespace form {
namespace {

namespace ui = engine::ui;

constexpr float FIELD_HEIGHT = 96;
constexpr int FIELD_FONT = 38;
// Both the email and the password fields take this limit from AddField.
constexpr std::size_t LONGEST_ENTRY = 254;
// Sets the input's character limit as well as the number of boxes, so that no typed digit is left
// without a box.
constexpr std::size_t CODE_DIGITS = 6;

// Only a pair of references to widgets in the parent's tree, so it may be dropped once the field's
// component has been added.
struct Field {
    ui::TextField& input;
    ui::Image& line;
};

// The padding keeps the text clear of the icon at the left, by 96, and of the right end, by 100,
// where the password field puts its eye.
Field AddField(Parent parent, std::string_view name, std::string_view key, engine::Sprite icon) {
    auto& input = ui::AddTextField(parent, {.name = name,
                                            .sprite = ui::RoundedBox(22),
                                            .placeholder = Translate(key),
                                            .size = {WIDTH, FIELD_HEIGHT},
                                            .color = kit::PAGE,
                                            .fontSize = FIELD_FONT,
                                            .textColor = kit::INK,
                                            .padding = {96, 0, 100, 0},
                                            .characterLimit = LONGEST_ENTRY});
    ui::AddImage(input,
                 {.name = "Icon", .sprite = icon, .anchor = ui::Left, .position = {20, 0}, .color = kit::ACCENT});
    // The line gets no colour here: InputOnFocusUpdate sets one when it is activated, so a field
    // built without that component would keep the default.
    return {input, ui::AddImage(input, {.name = "Line", .anchor = ui::BottomEdge, .size = {0, 3}, .margin = {18, 0}})};
}

} // namespace

ui::Image& AddPicture(Parent parent, engine::Sprite sprite) {
    return ui::AddImage(parent, {.name = "Picture", .sprite = sprite});
}

ui::Text& AddTitle(Parent parent, std::string_view key) {
    // The title is 740 - 70 = 670 wide, narrower than the column and the description.
    return kit::AddLabel(parent, key, {.name = "Title", .size = {WIDTH - 70, 0}, .fontSize = 52, .color = kit::INK});
}

ui::Text& AddDescription(Parent parent, std::string_view key) {
    return kit::AddLabel(parent, key,
                         {.name = "Description", .size = {WIDTH, 0}, .fontSize = 34, .color = kit::SOFT_INK});
}

ui::TextField& AddEmailField(Parent parent) {
    const Field field = AddField(parent, "Email", "input_email", "club/icon_mail");
    field.input.GetNode().Add<InputOnFocusUpdate>(field.input, field.line);
    return field.input;
}

// The name and the key are parameters, unlike the email field's, so that one form can hold several
// password fields that differ in both.
ui::TextField& AddPasswordField(Parent parent, std::string_view name, std::string_view key) {
    const Field field = AddField(parent, name, key, "club/icon_lock");
    // The button is as high as the field and wider than the icon's place needs, and the icon is
    // its child, so hiding the icon leaves the button itself in place.
    auto& eye = ui::AddButton(field.input, {.name = "Eye", .anchor = ui::Right, .size = {110, FIELD_HEIGHT}});
    auto& icon = ui::AddImage(eye, {.name = "Icon", .sprite = "club/icon_show", .color = kit::ACCENT});
    // This component derives from InputOnFocusUpdate and colours the line too, so that one must
    // not be added beside it. The mask is drawn at size 72 and plain text at 38, in place of the
    // defaults of 200 and 75.
    field.input.GetNode().Add<PasswordAsteriskUpdate>(
        field.input, field.line,
        PasswordAsteriskUpdate::Definition{eye, icon, "club/icon_show", "club/icon_hide", 72, FIELD_FONT});
    return field.input;
}

// One input receives all the digits, and NumberInputController copies them into the boxes. Callers
// therefore focus, read and submit a single field.
ui::TextField& AddCodeField(Parent parent) {
    // Its own text is invisible and tiny, so a tap puts the caret at the end.
    auto& input = ui::AddTextField(parent, {.name = "Code",
                                            .sprite = ui::RoundedBox(22),
                                            .size = {WIDTH, 116},
                                            .color = engine::colors::CLEAR,
                                            .fontSize = 1,
                                            .textColor = engine::colors::CLEAR,
                                            .padding = 0,
                                            .content = ui::FieldContent::Digits,
                                            .characterLimit = CODE_DIGITS});
    // The boxes share equally what their five gaps leave: 740 - 5 * 16 = 660, or 110 for each of
    // the six.
    auto& boxes = ui::AddRow(input, {.name = "Digits", .anchor = ui::Fill, .spacing = 16, .stretches = true});
    std::vector<ui::Text*> digits;
    while (digits.size() < CODE_DIGITS) {
        auto& box = ui::AddImage(boxes, {.name = "Digit", .sprite = ui::RoundedBox(22), .flex = 1, .color = kit::PAGE});
        ui::AddImage(box, {.name = "Rim",
                           .sprite = ui::RoundedFrame(22, 3),
                           .anchor = ui::Fill,
                           .color = kit::ACCENT.WithAlpha(0.4F)});
        // The order of this list is the order of the boxes: the controller writes the character at
        // index 0 into the first.
        digits.push_back(&ui::AddText(box, {.anchor = ui::Fill, .fontSize = 68, .color = kit::INK}));
    }
    // A child of the input and not of the row, which would lay it out as one more box.
    auto& caret = ui::AddImage(input, {.name = "DigitCaret", .size = {4, 64}, .color = kit::INK});
    input.GetNode().Add<NumberInputController>(input, caret.GetNode(), digits);
    return input;
}

// Given {email, password}, the email field focuses the password field, and the password field
// presses the button. The list must hold at least one field, because both the loop's test and the
// last step count on one.
void ChainFields(std::initializer_list<ui::TextField*> fields, ui::Button& submit) {
    for (const auto* field = fields.begin(); field + 1 != fields.end(); ++field) {
        field[0]->Submitted.Subscribe(field[1], &ui::TextField::Focus);
    }
    // Raising the button's own event runs the same handlers as a press, so the form needs no
    // second path for Enter.
    std::rbegin(fields)[0]->Submitted.Subscribe(submit, [&submit] { submit.Clicked.Raise(); });
}

ui::CheckBox& AddCheckBox(Parent parent, std::string_view name, std::string_view key, float width) {
    auto& box = ui::AddCheckBox(parent, {.name = name,
                                         .sprite = ui::RoundedFrame(16, 5),
                                         .size = {width, 0},
                                         .color = kit::INK,
                                         .fontSize = 44,
                                         .markColor = kit::ACCENT});
    box.GetImage()->SetTouchMargin(12);
    auto& label =
        kit::AddLabel(box, key, {.name = "Label", .flex = 1, .fontSize = 31, .color = kit::INK, .align = ui::Left});
    // The translated text is tested, not the key, so a label without link tags gets no link
    // component. The ids "terms" and "privacy" have to match those in the tags of the
    // translations.
    if (Translate(key).find("<link") != std::string::npos) {
        label.GetNode().Add<TextURLLink>(
            label, std::vector<TextURLLinkData>{{"terms", TermsAndPrivacy::OpenTermsOfServiceLink},
                                                {"privacy", TermsAndPrivacy::OpenPrivacyPolicyLink}});
    }
    return box;
}

ErrorMessage& AddErrorMessage(Parent parent) {
    auto& text = ui::AddText(parent, {.name = "Error",
                                      .size = {WIDTH, 0},
                                      .fontSize = 31,
                                      .color = kit::DANGER,
                                      .align = ui::Left,
                                      .icons = {"club/icon_error"}});
    // The component belongs on the parent's node. On the text's own node, ShowError would activate
    // it, and its OnActivate would hide the message again at once.
    return parent.node.Add<ErrorMessage>(text, std::vector{&text.GetNode()});
}

ui::Button& AddButton(Parent parent, std::string_view name, std::string_view key, kit::Pill kind, float width) {
    return kit::AddPillButton(parent, name, key, kind, {width, 110});
}

ui::Button& AddLink(Parent parent, std::string_view name, std::string_view key) {
    // The clear sprite gives the row an image that can't be seen but can carry the touch margin
    // set below.
    auto& row = ui::AddRow(
        parent, {.name = name, .sprite = engine::Sprite::White(), .color = engine::colors::CLEAR, .padding = {14, 10}});
    row.GetNode().Get<ui::Image>()->SetTouchMargin(12);
    kit::AddLabel(row, key, {.fontSize = 34, .color = kit::ACCENT});
    return kit::WithFeedback(row.GetNode().Add<ui::Button>());
}

} // namespace form

} // namespace quillora::subscription
