/*
 * Reads the label at the moment of the copy, so a text set later is the one copied; the label must
 * outlive this component.
 */
#pragma once

#include "engine/platform/device.hpp"
#include "engine/ui/graphics/text.hpp"

namespace quillora::subscription {

/// Copies what a label says.
class CopyToClipboardUtility final : public engine::Component {
public:
    explicit CopyToClipboardUtility(const engine::ui::Text& textField) : textField(textField) {}

    void CopyCodeToClipboard() const { engine::Device::SetClipboardText(textField.GetText()); }

private:
    const engine::ui::Text& textField;
};

} // namespace quillora::subscription
