#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::debug {

/// The SDK Debugging tab: a switch for the saved test mode of each registered service.
class ContentSDKDebugging final : public engine::Component {
public:
    /// The tab that makes the rows, once one has initialised.
    static inline engine::Ref<ContentSDKDebugging> instance;

    ContentSDKDebugging();

    /// The console calls it when it is made. A second tab removes itself.
    void Init();
    /// A row for a service that registers while the tab is there.
    void InitDebugEntry(ServiceName service_name);

    void OnActivate() override;

private:
    void GenerateEntries();

    engine::Ref<engine::Node> tList;
    engine::Ref<engine::ui::ScrollView> scroll_rect;
};

} // namespace quillora::debug
