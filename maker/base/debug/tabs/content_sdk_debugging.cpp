#include "maker/base/debug/tabs/content_sdk_debugging.hpp"

#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

ContentSDKDebugging::ContentSDKDebugging() {
    auto& page = tab::AddPage(GetNode(), "SdkDebugging");
    tab::AddLabel(page, "Heading", "A service's log shows at once; its test mode begins with the next start.")
        .SetColor(tab::ACCENT);
    _list = tab::AddList(page, "Services").Content().GetNode();
}

void ContentSDKDebugging::OnCreate() {
    for (const ServiceName service_name : SDKDebug::activated_debug_services) {
        InitDebugEntry(service_name);
    }
    SDKDebug::ServiceActivated.Subscribe(this, &ContentSDKDebugging::InitDebugEntry);
}

void ContentSDKDebugging::InitDebugEntry(ServiceName service_name) {
    auto& row = tab::AddListRow(*_list, "Service");
    tab::AddRowLabel(row, engine::NameOf(service_name));
    auto& button = tab::AddButton(row, fmt::format("Switch{}", service_name), "Disabled", 220);
    tab::ShowSwitch(button, SDKDebug::IsServiceInTestMode(service_name));
    button.Clicked.Subscribe(this, [&button, service_name] {
        const bool isEnabled = !SDKDebug::IsServiceInTestMode(service_name);
        SDKDebug::SetTestMode(service_name, isEnabled);
        tab::ShowSwitch(button, isEnabled);
    });
}

} // namespace quillora::debug
