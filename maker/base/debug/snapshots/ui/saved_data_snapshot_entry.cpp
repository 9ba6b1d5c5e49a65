#include "maker/base/debug/snapshots/ui/saved_data_snapshot_entry.hpp"

#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"

#include "maker/base/debug/snapshots/ui/confirmation_dialog_popup.hpp"
#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"

namespace quillora::debug {
namespace {

using Controller = GameSnapshotController;

std::string_view TrimSeparators(std::string_view name) {
    const std::size_t first = name.find_first_not_of('/');
    return first == std::string_view::npos ? std::string_view()
                                           : name.substr(first, name.find_last_not_of('/') - first + 1);
}

} // namespace

SavedDataSnapshotEntry::SavedDataSnapshotEntry(const Definition& parts)
    : label(parts.label), load_button(parts.load_button), delete_button(parts.delete_button) {
    parts.load_button.Clicked.Subscribe(this, &SavedDataSnapshotEntry::OnClickLoad);
    parts.delete_button.Clicked.Subscribe(this, &SavedDataSnapshotEntry::OnClickDelete);
}

SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(ContentSavedData& tab, const GameSnapshot& shown) {
    content = &tab;
    snapshot = shown;
    confirmation_popup = &content->GetPopup();
    UpdateUI();
    engine::ui::Layout::Rebuild(*GetNode().Get<engine::ui::RectTransform>());
    return *this;
}

void SavedDataSnapshotEntry::UpdateUI() {
    if (!snapshot) {
        label.SetText("Failed loading entry. Provided snapshot data is null.");
        return;
    }
    label.SetText(
        fmt::format("{} {}", snapshot->creation_date.Format("%Y-%m-%d %H:%M:%S"), TrimSeparators(snapshot->name)));
}

void SavedDataSnapshotEntry::OnClickLoad() {
    if (snapshot) {
        Controller::Load(*snapshot);
    }
}

void SavedDataSnapshotEntry::OnClickDelete() {
    if (!snapshot || !confirmation_popup) {
        return;
    }
    confirmation_popup->Present(fmt::format("Delete '{}' snapshot?", snapshot->name), "Cancel", "Delete", {},
                                [deleted = *snapshot] { Controller::RemoveSnapshot(deleted); });
}

} // namespace quillora::debug
