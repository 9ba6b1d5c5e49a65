#include "maker/base/debug/snapshots/ui/create_snapshot_popup.hpp"

#include "engine/core/strings.hpp"
#include "engine/storage/file_name.hpp"
#include "maker/base/debug/snapshots/game_snapshot.hpp"

namespace quillora::debug {

CreateSnapshotPopup::CreateSnapshotPopup(const Definition& parts)
    : input_field(parts.input_field), cancel_button(parts.cancel_button), confirm_button(parts.confirm_button) {}

bool CreateSnapshotPopup::ValidateInput(std::string_view text) {
    const std::string_view name = engine::Trim(text);
    // The two dot names would leave the snapshots' folder.
    return !name.empty() && name.find_first_of(invalid_chars) == name.npos && engine::IsPlainFileName(name);
}

void CreateSnapshotPopup::OnActivate() {
    input_field.ValueChanged.Subscribe(this, &CreateSnapshotPopup::OnInputChanged);
    confirm_button.Clicked.Subscribe(this, &CreateSnapshotPopup::OnConfirmed);
    cancel_button.Clicked.Subscribe(this, &CreateSnapshotPopup::OnCanceled);
    OnInputChanged(input_field.GetText());
}

void CreateSnapshotPopup::OnDeactivate() {
    input_field.ValueChanged.Unsubscribe(this);
    confirm_button.Clicked.Unsubscribe(this);
    cancel_button.Clicked.Unsubscribe(this);
}

void CreateSnapshotPopup::OnInputChanged(const std::string& text) {
    input_text = text;
    confirm_button.SetInteractable(ValidateInput(text));
}

void CreateSnapshotPopup::OnConfirmed() {
    if (ValidateInput(input_text)) {
        ConfirmedEvent.Raise(input_text);
    }
}

void CreateSnapshotPopup::OnCanceled() {
    CanceledEvent.Raise();
}

} // namespace quillora::debug
