#include "maker/base/debug/tabs/sdk_debugging_entry.hpp"

#include "maker/base/debug/logs/sdk_debugging_log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

SDKDebuggingEntry::SDKDebuggingEntry(const Definition& parts) : _parts(parts) {
    _parts.btn.Clicked.Subscribe(this, &SDKDebuggingEntry::Toggle);
}

void SDKDebuggingEntry::Init(ServiceName filter) {
    _filter = filter;
    instances.emplace_back(this);
    _parts.textTitle.SetText(engine::NameOf(filter));
    _isEnabled = SDKDebug::IsServiceInTestMode(filter);
    tab::ShowSwitch(_parts.btn, _isEnabled);
}

void SDKDebuggingEntry::Toggle() {
    _isEnabled = !_isEnabled;
    SDKDebug::SetTestMode(_filter, _isEnabled);
    tab::ShowSwitch(_parts.btn, _isEnabled);
    for (const engine::Ref<SDKDebuggingLogEntry>& row : SDKDebuggingLogEntry::instances) {
        if (row && row->Filter() == _filter) {
            row->GetNode().SetActive(_isEnabled);
        }
    }
}

} // namespace quillora::debug
