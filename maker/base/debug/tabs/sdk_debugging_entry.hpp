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

    explicit SDKDebuggingEntry(const Definition& parts);

    void Init(ServiceName filter);
    ServiceName Filter() const { return _filter; }
    bool IsEnabled() const { return _isEnabled; }

private:
    void Toggle();

    Definition _parts;
    ServiceName _filter{};
    bool _isEnabled = false;
};

} // namespace quillora::debug
