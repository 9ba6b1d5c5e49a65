#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/widgets/button.hpp"

namespace quillora::debug {

/// The navigation button of one tab, with a mark for that tab's warnings and errors.
class ConsoleButton final : public engine::Component {
public:
    /// The size that a portrait screen gives every button.
    static constexpr engine::Vec2 PORTRAIT_SIZE{125, 40};

    engine::ui::Button& button;
    engine::ui::Image& warningImage;
    /// The caption.
    engine::ui::Text& text;
    engine::ui::RectTransform& rt;
    /// The name of the tab that the button is known by.
    std::string buttonName;

    engine::Event<> OnClick;
    engine::Event<> OnWarningImageUpdate;

    ConsoleButton(engine::ui::Button& button, engine::ui::Image& warningImage);

    /// The caption, and `buttonName`.
    void ButtonText(std::string name);

    bool WarningEnabled() const { return warningImage.IsEnabled(); }
    void WarningEnabled(bool enabled);
    engine::Color WarningColor() const { return warningImage.GetColor(); }
    void WarningColor(engine::Color color);
    /// The mark means an error, not a warning.
    bool HasError() const { return _hasError; }
    void HasError(bool hasError) { _hasError = hasError; }

    void ShowWarning() { SetMark(true, false); }
    void ShowError() { SetMark(true, true); }
    void HideMark() { SetMark(false, false); }

    /// A portrait screen has room for smaller buttons only.
    void OnActivate() override;

private:
    void SetMark(bool shown, bool isError);

    bool _hasError = false;
};

} // namespace quillora::debug
