/*
 * Ties one service's switch to its saved test mode and to the log rows of that service. Init has
 * to follow the constructor, which subscribes the button but leaves the filter at its default
 * value.
 */
#include "maker/base/debug/tabs/sdk_debugging_entry.hpp"

#include "maker/base/debug/logs/sdk_debugging_log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

SDKDebuggingEntry::SDKDebuggingEntry(const Definition& parts)
    : textTitle(parts.textTitle), btn(parts.btn), textButton(*btn.Label()), img(*btn.GetImage()) {
    btn.Clicked.Subscribe(this, &SDKDebuggingEntry::Toggle);
}

void SDKDebuggingEntry::Init(ServiceName service) {
    filter = service;
    instances.emplace_back(this);
    textTitle.SetText(engine::NameOf(filter));
    isEnabled = SDKDebug::IsServiceInTestMode(filter);
    tab::ShowSwitch(textButton, img, isEnabled);
}

void SDKDebuggingEntry::Toggle() {
    isEnabled = !isEnabled;
    SDKDebug::SetTestMode(filter, isEnabled);
    tab::ShowSwitch(textButton, img, isEnabled);
    for (const engine::Ref<SDKDebuggingLogEntry>& row : SDKDebuggingLogEntry::instances) {
        // The list may hold references to rows that are gone, so each is tested before its filter
        // is read.
        if (row && row->filter == filter) {
            row->GetNode().SetActive(isEnabled);
        }
    }
}

} // namespace quillora::debug
