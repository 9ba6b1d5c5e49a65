#pragma once

#include "engine/ui/widgets/button.hpp"
#include "engine/ui/widgets/text_field.hpp"

namespace quillora::debug {

/// Asks for a snapshot's name. Its layout opens and closes it.
class CreateSnapshotPopup final : public engine::Component {
public:
    struct Definition {
        engine::ui::TextField& input_field;
        engine::ui::Button& cancel_button;
        engine::ui::Button& confirm_button;
    };

    /// With the name as it was typed.
    engine::Event<const std::string&> ConfirmedEvent;
    engine::Event<> CanceledEvent;

    /// What no file name may hold here, the backslash included for the other platforms.
    static constexpr std::string_view invalid_chars{"/\\\0", 3};

    explicit CreateSnapshotPopup(const Definition& parts);

    engine::ui::TextField& input_field;
    engine::ui::Button& cancel_button;
    engine::ui::Button& confirm_button;

    static bool ValidateInput(std::string_view text);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnInputChanged(const std::string& text);
    void OnConfirmed();
    void OnCanceled();

    /// The last text typed.
    std::string input_text;
};

} // namespace quillora::debug
