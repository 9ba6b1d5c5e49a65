#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"

#include "engine/core/strings.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"
#include "maker/base/debug/snapshots/ui/confirmation_dialog_popup.hpp"
#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"
#include "maker/base/debug/snapshots/ui/login_form.hpp"

namespace quillora::debug {
namespace {

using Controller = GameSnapshotController;

/// How long an upload is given before the list is fetched again.
constexpr engine::Seconds UPLOAD_TIME = 1;

} // namespace

ContentSavedData::ContentSavedData(const Definition& parts) : _parts(parts) {
    parts.sort_parameter_dropdown.SetValueSilently(static_cast<int>(SortByParameter::Date));
    parts.sort_order_dropdown.SetValueSilently(static_cast<int>(SortByOrder::DSC));
    parts.sort_parameter_dropdown.ValueChanged.Subscribe(this, &ContentSavedData::Sort);
    parts.sort_order_dropdown.ValueChanged.Subscribe(this, &ContentSavedData::Sort);
    parts.create_snapshot_popup.ConfirmedEvent.Subscribe(
        this, [this](const std::string& name) { StartRoutine(OnSaveSnapshot(name)); });
    if (parts.login_screen) {
        parts.login_screen->LoggedInEvent.Subscribe(this, &ContentSavedData::OnRefreshEntriesClicked);
        Controller::FailedCommunicatingWithServerEvent.Subscribe(this, [this] {
            SetInfoText({"Failed communicating with server.", SnapshotMessage::Type::Error});
        });
    }
}

void ContentSavedData::OnResetClicked() {
    SetInfoText({});
    Controller::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
    SetInfoText({});
    Refresh();
}

void ContentSavedData::OnActivate() {
    Controller::MessageEvent.Subscribe(this, &ContentSavedData::SetInfoText);
    Controller::OnSnapshotDeletedEvent.Subscribe(this, &ContentSavedData::OnSnapshotDeleted);
    if (_parts.storage_type == SnapshotStorageType::Local || SnapshotClient::HasSessionToken()) {
        Refresh();
    }
}

void ContentSavedData::OnDeactivate() {
    DestroySnapshotEntries();
    Controller::MessageEvent.Unsubscribe(this);
    Controller::OnSnapshotDeletedEvent.Unsubscribe(this);
}

void ContentSavedData::Refresh() {
    if (IsActiveAndEnabled()) {
        StartRoutine(CreateSnapshotEntries());
    }
}

engine::Routine ContentSavedData::CreateSnapshotEntries() {
    auto listing = Controller::GetSnapshots(_parts.storage_type);
    const std::vector<GameSnapshot> snapshots = co_await listing;
    DestroySnapshotEntries();
    for (const GameSnapshot& snapshot : snapshots) {
        AddEntry(snapshot);
    }
    Sort();
}

void ContentSavedData::DestroySnapshotEntries() {
    _entries.clear();
    _parts.snapshots_group.DestroyChildren();
}

void ContentSavedData::AddEntry(const GameSnapshot& snapshot) {
    engine::Node& row = tab::AddListRow(_parts.snapshots_group, "SavedDataSnapshotEntry").GetNode();
    tab::AddRowLabel(row, snapshot.creation_date.Format("%Y-%m-%d %H:%M:%S ") + snapshot.name);
    tab::AddButton(row, "LoadSnapshot", "Load").Clicked.Subscribe(this, [snapshot] { Controller::Load(snapshot); });
    tab::AddButton(row, "DeleteSnapshot", "Delete").Clicked.Subscribe(this, [this, snapshot] {
        _parts.popup.Present(fmt::format("Delete '{}' snapshot?", snapshot.name), "Cancel", "Delete", {},
                             [snapshot] { Controller::RemoveSnapshot(snapshot); });
    });
    _entries.push_back({snapshot, &row});
}

void ContentSavedData::Sort() {
    if (_parts.sort_parameter_dropdown.Value() == static_cast<int>(SortByParameter::Name)) {
        std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return engine::ToLower(entry.snapshot.name); });
    } else {
        std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return entry.snapshot.creation_date; });
    }
    if (_parts.sort_order_dropdown.Value() == static_cast<int>(SortByOrder::DSC)) {
        std::ranges::reverse(_entries);
    }
    for (const Entry& entry : _entries) {
        entry.row->SetAsLastSibling();
    }
}

engine::Routine ContentSavedData::OnSaveSnapshot(std::string name) {
    SetInfoText({});
    Controller::CreateSnapshot(std::string(engine::Trim(name)), _parts.storage_type);
    if (_parts.storage_type == SnapshotStorageType::Online) {
        co_await engine::WaitRealSeconds(UPLOAD_TIME);
    }
    Refresh();
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == _parts.storage_type) {
        SetInfoText({fmt::format("Deleted '{}' snapshot", snapshot.name), SnapshotMessage::Type::Success});
        Refresh();
    }
}

void ContentSavedData::SetInfoText(const SnapshotMessage& message) {
    ShowMessage(_parts.info_text, message);
}

} // namespace quillora::debug
