#pragma once

#include "engine/scene/node.hpp"
#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <deque>
#include <vector>

namespace quillora::debug {

/// The SDK Debugging tab: a switch for the saved test mode of each registered service.
class ContentSDKDebugging final : public engine::Component {
public:
    /// The tab that makes the rows, once one has initialised.
    static inline engine::Ref<ContentSDKDebugging> instance;
    /// The lines that no SDK log tab has shown yet, newest first. Only the newest few thousand are kept.
    static inline std::deque<SDKLog> logQueue;
    /// In the order of registration; a service registered twice is listed twice.
    static inline std::vector<ServiceName> activated_debug_services;

    /// Records the service, and gives it its row at once if the tab is there.
    static void InitDebugService(ServiceName service_name);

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
