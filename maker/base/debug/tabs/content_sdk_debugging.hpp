#pragma once

#include "engine/scene/node.hpp"
#include "maker/base/debug/sdk_debug.hpp"

namespace quillora::debug {

/// The SDK Debugging tab: a switch for the saved test mode of each registered service.
class ContentSDKDebugging final : public engine::Component {
public:
    ContentSDKDebugging();

    void OnCreate() override;

private:
    void InitDebugEntry(ServiceName service_name);

    engine::Ref<engine::Node> _list;
};

} // namespace quillora::debug
