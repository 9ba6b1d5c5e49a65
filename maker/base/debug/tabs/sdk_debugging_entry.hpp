#pragma once

#include "engine/ui/builders.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::debug {

/// A registered service's row of the SDK Debugging tab: its name and the switch of its saved test mode, which also
/// shows or hides the service's lines in the SDK log tab.
class SDKDebuggingEntry final : public engine::Component {
public:
    struct Definition {
        engine::ui::Text& textTitle;
        engine::ui::Button& btn;
    };

    /// Every row ever made; those that are gone read as none.
    static inline std::vector<engine::Ref<SDKDebuggingEntry>> instances;

    engine::ui::Text& textTitle;
    /// The switch, its label and its image.
    engine::ui::Button& btn;
    engine::ui::Text& textButton;
    engine::ui::Image& img;
    /// The service of the row, and whether its test mode is on.
    ServiceName filter{};
    bool isEnabled = false;

    explicit SDKDebuggingEntry(const Definition& parts);

    void Init(ServiceName service);

private:
    void Toggle();
};

} // namespace quillora::debug
