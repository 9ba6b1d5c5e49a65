#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/widgets/text_field.hpp"

namespace quillora::subscription {

/// Darkens the line under a text field while the field has the focus.
class InputOnFocusUpdate : public engine::Component {
public:
    InputOnFocusUpdate(engine::ui::TextField& inputField, engine::ui::Image& seperatorImage)
        : inputField(inputField), seperatorImage(seperatorImage) {}

    void OnActivate() override;
    void OnDeactivate() override { _whileActive.Renew(); }

    engine::ui::TextField& inputField;
    /// The line under the field.
    engine::ui::Image& seperatorImage;

protected:
    engine::Lifetime _whileActive;
};

} // namespace quillora::subscription
