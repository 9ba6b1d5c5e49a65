#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::debug {

/// A question with two answers.
class ConfirmationDialogPopup final : public engine::Component {
public:
    struct Definition {
        engine::ui::Text& label;
        engine::ui::Button& cancel_button;
        engine::ui::Button& confirm_button;
    };

    explicit ConfirmationDialogPopup(const Definition& parts);

    /// The question.
    engine::ui::Text& label;
    /// The captions of the two buttons.
    engine::ui::Text& cancel_label;
    engine::ui::Text& confirm_label;
    /// Either may be empty.
    std::function<void()> on_cancel;
    std::function<void()> on_confirm;

    void Present(std::string_view label, std::string_view cancel_label, std::string_view confirm_label,
                 std::function<void()> on_cancel, std::function<void()> on_confirm);
    void Cancel() { Answer(on_cancel); }
    void Confirm() { Answer(on_confirm); }

private:
    void Answer(std::function<void()>& callback);
};

} // namespace quillora::debug
