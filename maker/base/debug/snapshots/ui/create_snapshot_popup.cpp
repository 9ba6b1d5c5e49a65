#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/file_name.hpp"
#include "maker/base/debug/snapshots/game_snapshot.hpp"

namespace quillora::debug {

CreateSnapshotPopup::CreateSnapshotPopup(const Definition& parts) : _parts(parts) {
    parts.input_field.ValueChanged.Subscribe(this, &CreateSnapshotPopup::OnInputChanged);
    parts.input_field.Submitted.Subscribe(this, &CreateSnapshotPopup::OnConfirmed);
    parts.confirm_button.Clicked.Subscribe(this, &CreateSnapshotPopup::OnConfirmed);
    parts.cancel_button.Clicked.Subscribe(this, &CreateSnapshotPopup::OnCanceled);
}

bool CreateSnapshotPopup::ValidateInput(std::string_view text) {
    return engine::IsPlainFileName(engine::Trim(text));
}

void CreateSnapshotPopup::OnActivate() {
    _parts.input_field.SetTextSilently("");
    OnInputChanged("");
}

void CreateSnapshotPopup::OnInputChanged(const std::string& text) {
    _parts.confirm_button.SetInteractable(ValidateInput(text));
}

void CreateSnapshotPopup::OnConfirmed() {
    if (const std::string text = _parts.input_field.GetText(); ValidateInput(text)) {
        ConfirmedEvent.Raise(text);
    }
}

void CreateSnapshotPopup::OnCanceled() {
    CanceledEvent.Raise();
}

} // namespace quillora::debug
