#include "maker/base/native/quill_tools_dummy.hpp"

#include "engine/platform/device.hpp"
#include "maker/base/native/quill_tools.hpp"

namespace quillora {

void QuillToolsDummy::RequestDeviceId() {
    const std::string key(QuillToolsEventData::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID);
    QuillTools::Instance()->TryInvokeEvent(key, "DummyDeviceId");
}

void QuillToolsDummy::RequestInstallReferer() {
    const std::string key(QuillToolsEventData::EVENT_ON_RECEIVED_INSTALL_REFERER);
    QuillTools::Instance()->TryInvokeEvent(key, {});
}

int QuillToolsDummy::GetCurrentlyUsedMemory() {
    return engine::Device::UsedMemoryMegabytes();
}

int QuillToolsDummy::GetTotalAvailableMemory() {
    return engine::Device::MemoryMegabytes();
}

} // namespace quillora
