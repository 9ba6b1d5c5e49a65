#pragma once

#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// The list of errors under a form.
class ErrorMessage final : public engine::Component {
public:
    /// Between the errors of one message.
    static constexpr std::string_view SEPERATOR = "\n";

    /// The label's first icon marks each line.
    ErrorMessage(engine::ui::Text& textComponent, std::vector<engine::Node*> enableOnDisplay)
        : enableOnDisplay(std::move(enableOnDisplay)), textComponent(textComponent) {}

    /// One error on each line.
    void ShowError(std::string_view error);
    void Hide() { EnableComponents(false); }
    void EnableComponents(bool state);

    void OnActivate() override { Hide(); }

    /// Shown while an error is.
    std::vector<engine::Node*> enableOnDisplay;
    engine::ui::Text& textComponent;
};

} // namespace quillora::subscription
