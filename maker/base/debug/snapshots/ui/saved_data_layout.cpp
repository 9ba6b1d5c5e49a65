#include "maker/base/debug/snapshots/ui/saved_data_layout.hpp"

#include "engine/ui/ui.hpp"
#include "maker/base/debug/snapshots/ui/confirmation_dialog_popup.hpp"
#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"
#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"
#include "maker/base/debug/snapshots/ui/login_form.hpp"

namespace quillora::debug {
namespace {

namespace ui = engine::ui;
using engine::Node;

constexpr float DIALOG_WIDTH = 720;
constexpr float BUTTON_WIDTH = 220;
constexpr engine::Color DIALOG = engine::Color::Hex(0x3a3354);

struct DialogParts {
    /// Covers the page.
    Node& shade;
    ui::LinearLayout& card;
};

DialogParts AddDialog(Node& page, std::string_view name, float shadeAlpha = 0.8F) {
    auto& shade = ui::AddImage(page, {.name = name,
                                      .sprite = engine::Sprite::White(),
                                      .anchor = ui::Fill,
                                      .margin = -2,
                                      .color = tab::BACKGROUND.WithAlpha(shadeAlpha)});
    return {shade.GetNode(), ui::AddColumn(shade, {.name = "Card",
                                                   .sprite = ui::RoundedBox(24),
                                                   .position = {0, 80},
                                                   .size = {DIALOG_WIDTH, 0},
                                                   .color = DIALOG,
                                                   .padding = 32,
                                                   .spacing = 24,
                                                   .stretches = true})};
}

ui::LinearLayout& AddAnswers(ui::Parent card) {
    return ui::AddRow(card, {.name = "Answers", .spacing = tab::GAP, .align = ui::Right});
}

ConfirmationDialogPopup& BuildConfirmation(Node& page) {
    const auto [shade, card] = AddDialog(page, "ConfirmationDialog");
    shade.SetActive(false);
    auto& label = tab::AddLabel(card, "Question");
    auto& answers = AddAnswers(card);
    auto& cancel = tab::AddButton(answers, "Cancel", "Cancel", BUTTON_WIDTH);
    auto& confirm = tab::AddButton(answers, "Confirm", "Confirm", BUTTON_WIDTH);
    confirm.GetImage()->SetColor(tab::RED);
    return shade.Add<ConfirmationDialogPopup>(ConfirmationDialogPopup::Definition{label, cancel, confirm});
}

CreateSnapshotPopup& BuildNameEntry(Node& page, ui::Button& opener) {
    const DialogParts dialog = AddDialog(page, "CreateSnapshotPopup");
    Node& shade = dialog.shade;
    shade.SetActive(false);
    tab::AddLabel(dialog.card, "Heading", "New snapshot").SetColor(tab::ACCENT);
    auto& field = tab::AddField(tab::AddControlRow(dialog.card), "SnapshotName", "Name");
    auto& answers = AddAnswers(dialog.card);
    auto& popup = shade.Add<CreateSnapshotPopup>(
        CreateSnapshotPopup::Definition{field, tab::AddButton(answers, "Cancel", "Cancel", BUTTON_WIDTH),
                                        tab::AddButton(answers, "Confirm", "Create", BUTTON_WIDTH)});
    opener.Clicked.Subscribe(popup, [&shade, &field] {
        shade.SetActive(true);
        field.Focus();
    });
    const auto hide = [&shade] { shade.SetActive(false); };
    popup.ConfirmedEvent.Subscribe(popup, hide);
    popup.CanceledEvent.Subscribe(popup, hide);
    return popup;
}

LoginForm& BuildLoginForm(Node& page) {
    const auto [shade, card] = AddDialog(page, "LoginForm", 1);
    tab::AddLabel(card, "Heading", "Log in to the snapshot server").SetColor(tab::ACCENT);
    auto& username = tab::AddField(tab::AddControlRow(card), "Username", "User name");
    auto& password = tab::AddField(tab::AddControlRow(card), "Password", "Password");
    password.SetContent(ui::FieldContent::Password);
    auto& answers = AddAnswers(card);
    auto& info = tab::AddRowLabel(answers);
    info.GetNode().SetName("LoginInfo");
    return shade.Add<LoginForm>(
        LoginForm::Definition{username, password, tab::AddButton(answers, "LogIn", "Log in"), info});
}

Node& BuildStoragePage(ui::Parent parent, SnapshotStorageType storage) {
    const bool isOnline = storage == SnapshotStorageType::Online;
    Node& node = ui::AddRect(parent, {.name = isOnline ? "OnlineSnapshots" : "LocalSnapshots", .flex = 1}).GetNode();
    auto& page = tab::AddPage(node, "Snapshots");
    auto& controls = tab::AddControlRow(page);
    auto& create = tab::AddButton(controls, "CreateSnapshot", "Create Snapshot", 300);
    auto& refresh = tab::AddButton(controls, "Refresh", "Refresh");
    auto& parameter = tab::AddChoice<ContentSavedData::SortByParameter>(controls, "SortParameter");
    auto& order = tab::AddChoice<ContentSavedData::SortByOrder>(controls, "SortOrder");
    ui::AddSpacer(controls);
    auto& reset = tab::AddButton(controls, "ResetSavedData", "Reset Saved Data", 300);
    reset.GetImage()->SetColor(tab::RED);
    Node& rows = tab::AddList(page, "Rows").Content().GetNode();

    auto& content = node.Add<ContentSavedData>(
        ContentSavedData::Definition{.storage_type = storage,
                                     .info_text = tab::AddLabel(page, "SnapshotInfo"),
                                     .snapshots_group = rows,
                                     .sort_parameter_dropdown = parameter,
                                     .sort_order_dropdown = order,
                                     .refresh_entries_button = refresh,
                                     .popup = BuildConfirmation(node),
                                     .create_snapshot_popup = BuildNameEntry(node, create),
                                     .login_screen = isOnline ? &BuildLoginForm(node) : nullptr});
    reset.Clicked.Subscribe(&content, &ContentSavedData::OnResetClicked);
    return node;
}

} // namespace

ContentSavedData& BuildSavedDataTab(Node& tabNode) {
    auto& page = tab::AddPage(tabNode, "SavedData");
    auto& storages = tab::AddListRow(page, "Storages");
    auto& localButton = tab::AddButton(storages, "ShowLocal", "Local");
    auto& onlineButton = tab::AddButton(storages, "ShowOnline", "Online");
    tab::AddRowLabel(storages, "Restart the game after a load or a reset.").SetColor(tab::ACCENT);
    Node& local = BuildStoragePage(page, SnapshotStorageType::Local);
    Node& online = BuildStoragePage(page, SnapshotStorageType::Online);

    const auto show = [&](bool isOnline) {
        local.SetActive(!isOnline);
        online.SetActive(isOnline);
        localButton.GetImage()->SetColor(isOnline ? engine::colors::WHITE : tab::ACCENT);
        onlineButton.GetImage()->SetColor(isOnline ? tab::ACCENT : engine::colors::WHITE);
    };
    localButton.Clicked.Subscribe(page, [show] { show(false); });
    onlineButton.Clicked.Subscribe(page, [show] { show(true); });
    show(false);
    return *local.Get<ContentSavedData>();
}

} // namespace quillora::debug
