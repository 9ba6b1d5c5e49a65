#include "maker/base/debug/snapshots/ui/confirmation_dialog_popup.hpp"

#include "engine/core/log.hpp"

namespace quillora::debug {

ConfirmationDialogPopup::ConfirmationDialogPopup(const Definition& parts)
    : label(parts.label), cancel_label(*parts.cancel_button.Label()), confirm_label(*parts.confirm_button.Label()) {
    parts.cancel_button.Clicked.Subscribe(this, &ConfirmationDialogPopup::Cancel);
    parts.confirm_button.Clicked.Subscribe(this, &ConfirmationDialogPopup::Confirm);
}

void ConfirmationDialogPopup::Present(std::string_view label, std::string_view cancel_label,
                                      std::string_view confirm_label, std::function<void()> on_cancel,
                                      std::function<void()> on_confirm) {
    this->label.SetText(label);
    this->cancel_label.SetText(cancel_label);
    this->confirm_label.SetText(confirm_label);
    this->on_cancel = std::move(on_cancel);
    this->on_confirm = std::move(on_confirm);
    GetNode().SetActive(true);
}

void ConfirmationDialogPopup::Answer(std::function<void()>& callback) {
    engine::CallOnce(callback);
    GetNode().SetActive(false);
}

} // namespace quillora::debug
