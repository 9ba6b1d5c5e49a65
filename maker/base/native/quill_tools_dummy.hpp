#pragma once

#include "maker/base/native/native_bridge.hpp"

namespace quillora {

/// The bridge of a build without the plugin. It stores nothing and never answers an asynchronous read or write.
class QuillToolsDummy final : public IQuillToolsNativeBridge {
public:
    std::string GetValue(const std::string& /*key*/, const std::string& /*default_value*/) override { return {}; }
    void RequestDeviceId() override;
    void RequestInstallReferer() override;
    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;
};

} // namespace quillora
