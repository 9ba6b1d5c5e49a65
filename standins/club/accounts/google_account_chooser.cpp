/*
 * Shows a sheet with a fixed list of accounts and reports the user's choice through a callback.
 * SignIn builds a new node tree for each call, and either button destroys that tree and calls
 * onDone, with an error for Cancel or a code for Continue. The code comes from the AccountService,
 * which later exchanges it for a token, so the rest of the sign-in runs as it would with a real
 * one.
 */
#include "standins/club/accounts/google_account_chooser.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/ui/ui.hpp"
#include "maker/base/startup/overlay_orders.hpp"
#include "maker/club/widgets/radio_button_controller.hpp"
#include "standins/club/accounts/account_service.hpp"

namespace standins {
namespace {

namespace ui = engine::ui;
using engine::Color;
using quillora::subscription::RadioButtonController;
using quillora::subscription::RadioButtonSelection;

constexpr int ORDER = quillora::overlay_order::NATIVE_VIEWS + 300;
constexpr Color INK = Color::Hex(0x2f3542);
constexpr Color ACCENT = Color::Hex(0x3b78d8);
// A further entry here is enough to offer another account, as BuildSheet makes a row for each. An
// address must not be empty, since its first letter fills the badge.
constexpr std::pair<std::string_view, Color> ACCOUNTS[] = {{"alex.parent@example.com", Color::Hex(0x35a893)},
                                                           {"sam.parent@example.com", Color::Hex(0xe58a3c)}};

// The parts that SignIn still needs once the tree is built. They belong to the nodes under the
// root and are gone when it is destroyed.
struct Sheet {
    RadioButtonController& accounts;
    ui::Button& cancel;
    ui::Button& proceed;
};

// Builds one row: a badge with the initial, the address, and a ring. The label and the ring go to
// the selection component, which sits on the row's own node; for the first account the badge reads
// "a".
RadioButtonSelection& AddAccount(ui::Parent list, std::string_view email, Color color) {
    auto& row = ui::AddRow(list, {.name = "Account",
                                  .sprite = ui::RoundedBox(28),
                                  .size = {0, 130},
                                  .color = Color::Hex(0xf1f4f9),
                                  .padding = {24, 0},
                                  .spacing = 24});
    auto& badge = ui::AddImage(row, {.name = "Badge", .sprite = ui::RoundedBox(42), .color = color});
    ui::AddText(badge, {.name = "Initial", .text = email.substr(0, 1), .anchor = ui::Fill});
    auto& label = ui::AddText(row, {.text = email, .flex = 1, .fontSize = 38, .color = INK, .align = ui::Left});
    auto& ring = ui::AddImage(row, {.name = "Ring", .sprite = ui::RoundedFrame(28, 5), .color = ACCENT});
    return row.GetNode().Add<RadioButtonSelection>(label, ring.GetNode());
}

Sheet BuildSheet(engine::Node& root) {
    auto& shade = ui::AddImage(ui::AddCanvas(root, {.order = ORDER, .reference = {0, 0}}),
                               {.name = "Shade", .anchor = ui::Fill, .color = INK.WithAlpha(0.5F)});
    auto& sheet = ui::AddColumn(shade, {.name = "Sheet",
                                        .sprite = ui::RoundedBox(44),
                                        .size = {860, 0},
                                        .padding = 56,
                                        .spacing = 22,
                                        .stretches = true});
    ui::AddText(sheet, {.text = "Choose an account", .fontSize = 54, .color = INK});
    ui::AddText(sheet, {.text = "These are made up. Nothing leaves this computer.",
                        .fontSize = 30,
                        .color = INK,
                        .weight = engine::FontWeight::Medium});
    // Collected in the order of ACCOUNTS, because the controller takes its choices as one list.
    std::vector<RadioButtonSelection*> choices;
    for (const auto& [email, color] : ACCOUNTS) {
        choices.push_back(&AddAccount(sheet, email, color));
    }
    auto& buttons = ui::AddRow(sheet, {.name = "Buttons", .spacing = 24, .align = ui::Right});
    auto& cancel = ui::AddButton(
        buttons, {.name = "CancelChoice", .text = "Cancel", .size = {230, 110}, .fontSize = 40, .textColor = ACCENT});
    auto& proceed = ui::AddButton(buttons, {.name = "ChooseAccount",
                                            .sprite = ui::RoundedBox(55),
                                            .text = "Continue",
                                            .size = {290, 110},
                                            .color = ACCENT,
                                            .fontSize = 40});
    // Hangs from the shade and not from the sheet, so the column does not lay it out as one more
    // row. It lets touches through, or it would cover the choice beneath it.
    auto& marker =
        ui::AddImage(shade, {.name = "Marker", .sprite = ui::RoundedBox(16), .color = ACCENT, .blocksTouches = false});
    // The rows get their places here, before the controller is created with them and the marker.
    ui::Layout::Rebuild(sheet.GetRect());
    return {root.Add<RadioButtonController>(choices, marker.GetNode(), 0), cancel, proceed};
}

} // namespace

void GoogleAccountChooser::SignIn(std::function<void(quillora::subscription::GoogleSignInResult)> onDone) {
    engine::Node& root = engine::Scenes::PersistentRoot().AddChild("GoogleAccountChooser");
    const Sheet sheet = BuildSheet(root);
    // Both handlers hold their own copy of onDone, since SignIn has returned by the time a button
    // is clicked.
    sheet.cancel.Clicked.Subscribe(root, [&root, onDone] {
        root.Destroy();
        onDone({.error = "Canceled"});
    });
    // The capture binds to the controller itself and not to the local Sheet, which is gone when
    // SignIn returns. The chooser must outlive the open sheet, because this handler reaches the
    // service through it.
    sheet.proceed.Clicked.Subscribe(root, [this, &root, &accounts = sheet.accounts, onDone] {
        root.Destroy();
        onDone({.authCode = _service.IssueGoogleCode(accounts.CurrentlySelectedValue().value())});
    });
}

} // namespace standins
