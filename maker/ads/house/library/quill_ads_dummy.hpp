#pragma once

#include "maker/ads/house/library/silent_native_bridge.hpp"

namespace quillora::ads {

/// The client for a run without any library, as in an editor. The facade never makes it.
class QuillAdsDummy final : public SilentNativeBridge {
public:
    void SetConnectionSpeedLimit(int /*limit*/) {}
    void SetSpeedTestPacketUrl(Text /*url*/) {}
    void SetSpeedTestPacketSize(int /*size*/) {}
    void SetProductionAppId(Text /*appId*/) {}
    void SetPlatformName(Text /*platformName*/) {}
};

} // namespace quillora::ads
