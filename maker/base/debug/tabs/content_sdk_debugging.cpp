/*
 * Lists the services that announced themselves for debugging, whether they did so before or after
 * the page was there. InitDebugService remembers each name and, if a page is set up, adds its row
 * at once; Init replays the remembered names for a page that comes later.
 */
#include "maker/base/debug/tabs/content_sdk_debugging.hpp"

#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/debug/tabs/sdk_debugging_entry.hpp"

namespace quillora::debug {

ContentSDKDebugging::ContentSDKDebugging() {
    auto& page = tab::AddPage(GetNode(), "SdkDebugging");
    tab::AddLabel(page, "Heading", "A service's log shows at once; its test mode begins with the next start.")
        .SetColor(tab::ACCENT);
    auto& list = tab::AddList(page, "Services");
    scroll_rect = list;
    tList = list.Content().GetNode();
}

void ContentSDKDebugging::Init() {
    // The first page keeps the role; a further one removes its own component before it has built a
    // row.
    if (instance) {
        return DestroyComponent();
    }
    instance = this;
    GenerateEntries();
}

void ContentSDKDebugging::InitDebugService(ServiceName service_name) {
    if (instance) {
        instance->InitDebugEntry(service_name);
    }
    // Remembered even when a row was just made, since GenerateEntries builds a page's rows from
    // this list alone.
    activated_debug_services.push_back(service_name);
}

void ContentSDKDebugging::GenerateEntries() {
    for (const ServiceName service_name : activated_debug_services) {
        InitDebugEntry(service_name);
    }
}

void ContentSDKDebugging::InitDebugEntry(ServiceName service_name) {
    auto& row = tab::AddListRow(*tList, "Service");
    auto& title = tab::AddRowLabel(row);
    auto& button = tab::AddButton(row, fmt::format("Switch{}", service_name), "Disabled", 220);
    row.GetNode().Add<SDKDebuggingEntry>(SDKDebuggingEntry::Definition{title, button}).Init(service_name);
}

void ContentSDKDebugging::OnActivate() {
    scroll_rect->SetNormalizedPosition(engine::ui::Horizontal, 0);
}

} // namespace quillora::debug
