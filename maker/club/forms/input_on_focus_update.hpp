#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/widgets/text_field.hpp"

namespace quillora::subscription {

/// Darkens the line under a text field while the field has the focus.
class InputOnFocusUpdate : public engine::Component {
public:
    InputOnFocusUpdate(engine::ui::TextField& inputField, engine::ui::Image& seperatorImage)
        : _inputField(inputField), _seperatorImage(seperatorImage) {}

    void OnActivate() override;
    void OnDeactivate() override { _whileActive.Renew(); }

protected:
    engine::ui::TextField& _inputField;
    engine::Lifetime _whileActive;

private:
    engine::ui::Image& _seperatorImage;
};

} // namespace quillora::subscription
