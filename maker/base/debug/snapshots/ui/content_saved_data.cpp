#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"
#include "maker/base/debug/snapshots/ui/confirmation_dialog_popup.hpp"
#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"
#include "maker/base/debug/snapshots/ui/login_form.hpp"
#include "maker/base/debug/snapshots/ui/saved_data_snapshot_entry.hpp"

namespace quillora::debug {
namespace {

using Controller = GameSnapshotController;

/// How long an upload is given before the list is fetched again.
constexpr engine::Seconds UPLOAD_TIME = 1;

} // namespace

ContentSavedData::ContentSavedData(const Definition& parts) : ContentSavedDataParts(parts) {
    parts.sort_parameter_dropdown.SetValueSilently(static_cast<int>(SortByParameter::Date));
    parts.sort_order_dropdown.SetValueSilently(static_cast<int>(SortByOrder::DSC));
    parts.refresh_entries_button.Clicked.Subscribe(this, &ContentSavedData::OnRefreshEntriesClicked);
    if (parts.login_screen) {
        parts.login_screen->Show();
        parts.login_screen->LoggedInEvent.Subscribe(this, &ContentSavedData::Refresh);
        Controller::FailedCommunicatingWithServerEvent.Subscribe(
            this, [this] { SetInfoText("Failed communicating with server.", tab::RED); });
    }
}

void ContentSavedData::OnResetClicked() {
    ResetInfoText();
    Controller::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
    ResetInfoText();
    Refresh();
}

void ContentSavedData::OnActivate() {
    sort_parameter_dropdown.ValueChanged.Subscribe(this, &ContentSavedData::OnSortByChanged);
    sort_order_dropdown.ValueChanged.Subscribe(this, &ContentSavedData::OnSortByChanged);
    create_snapshot_popup.ConfirmedEvent.Subscribe(
        this, [this](const std::string& name) { StartRoutine(OnSaveSnapshot(name)); });
    Controller::MessageEvent.Subscribe(this, &ContentSavedData::OnReceivedMessage);
    Controller::OnSnapshotDeletedEvent.Subscribe(this, &ContentSavedData::OnSnapshotDeleted);
    if (storage_type == SnapshotStorageType::Local || GameSnapshotController::HasSessionToken()) {
        Refresh();
    }
}

void ContentSavedData::OnDeactivate() {
    DestroySnapshotEntries();
    sort_parameter_dropdown.ValueChanged.Unsubscribe(this);
    sort_order_dropdown.ValueChanged.Unsubscribe(this);
    create_snapshot_popup.ConfirmedEvent.Unsubscribe(this);
    Controller::MessageEvent.Unsubscribe(this);
    Controller::OnSnapshotDeletedEvent.Unsubscribe(this);
}

void ContentSavedData::Refresh() {
    if (IsActiveAndEnabled()) {
        StartRoutine(CreateSnapshotEntries());
    }
}

engine::Routine ContentSavedData::CreateSnapshotEntries() {
    auto listing = Controller::GetSnapshots(storage_type);
    const std::vector<GameSnapshot> snapshots = co_await listing;
    DestroySnapshotEntries();
    for (const GameSnapshot& snapshot : snapshots) {
        AddEntry(snapshot);
    }
    Sort();
}

void ContentSavedData::DestroySnapshotEntries() {
    entries.clear();
    snapshots_group.DestroyChildren();
}

SavedDataSnapshotEntry& ContentSavedData::AddEntry(const GameSnapshot& snapshot) {
    auto& row = tab::AddListRow(snapshots_group, "SavedDataSnapshotEntry");
    auto& label = tab::AddRowLabel(row);
    auto& load = tab::AddButton(row, "LoadSnapshot", "Load");
    auto& remove = tab::AddButton(row, "DeleteSnapshot", "Delete");
    auto& entry = row.GetNode().Add<SavedDataSnapshotEntry>(SavedDataSnapshotEntry::Definition{label, load, remove});
    return *entries.emplace_back(&entry.Init(*this, snapshot));
}

void ContentSavedData::Sort() {
    using Compare = bool (*)(const GameSnapshot&, const GameSnapshot&);
    Compare less = nullptr;
    const int parameter = sort_parameter_dropdown.Value();
    if (parameter == static_cast<int>(SortByParameter::Name)) {
        // The way people read names: letter case second.
        less = [](const GameSnapshot& a, const GameSnapshot& b) {
            const std::string left = engine::ToLower(a.name);
            const std::string right = engine::ToLower(b.name);
            return left == right ? a.name > b.name : left < right;
        };
    } else if (parameter == static_cast<int>(SortByParameter::Date)) {
        less = [](const GameSnapshot& a, const GameSnapshot& b) { return a.creation_date < b.creation_date; };
    }
    if (!less) {
        return;
    }
    const bool descending = sort_order_dropdown.Value() == static_cast<int>(SortByOrder::DSC);
    std::ranges::sort(entries, [less, descending](const SavedDataSnapshotEntry* a, const SavedDataSnapshotEntry* b) {
        return descending ? less(*b->GetSnapshot(), *a->GetSnapshot()) : less(*a->GetSnapshot(), *b->GetSnapshot());
    });
    for (std::size_t index = 0; index < entries.size(); ++index) {
        entries[index]->GetNode().SetSiblingIndex(static_cast<int>(index));
    }
}

engine::Routine ContentSavedData::OnSaveSnapshot(std::string name) {
    ResetInfoText();
    Controller::CreateSnapshot(std::string(engine::Trim(name)), storage_type);
    if (storage_type == SnapshotStorageType::Online) {
        co_await engine::WaitRealSeconds(UPLOAD_TIME);
    }
    Refresh();
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == storage_type) {
        SetInfoText(fmt::format("Deleted '{}' snapshot", snapshot.name), tab::GREEN);
        Refresh();
    }
}

void ContentSavedData::OnReceivedMessage(const SnapshotMessage& message) {
    SetInfoText(message.text, message.GetTextColor());
}

void ContentSavedData::SetInfoText(std::string_view text, engine::Color color) {
    info_text.SetText(text);
    info_text.SetColor(color);
}

void ContentSavedData::ResetInfoText() {
    SetInfoText("", engine::colors::WHITE);
}

} // namespace quillora::debug
