#include "maker/base/debug/console/console.hpp"

#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

using engine::LogLevel;
using engine::Node;

Console::Console(Definition parts) : _parts(std::move(parts)) {
    _parts.navigation_menu.SetActive(false);
    UpdateWarningImage();
}

Node& Console::AddTab(const std::string& name) {
    const TabParts made = _parts.buildTab(name);
    made.tab.SetActive(false);
    made.button.OnWarningImageUpdate.Subscribe(this, &Console::UpdateWarningImage);
    made.button.OnClick.Subscribe(this, [this, tab = &made.tab] { ShowCustomTab(tab); });
    made.button.ButtonText(name);
    _tabs.push_back({name, &made.tab, &made.page, &made.button});
    UpdateSizes();
    return made.tab;
}

Node& Console::PageOf(const Node& tab) const {
    return *std::ranges::find(_tabs, &tab, &Tab::node)->page;
}

void Console::RemoveTab(const std::string& name) {
    if (const auto found = std::ranges::find(_tabs, name, &Tab::name); found != _tabs.end()) {
        const Tab tab = *found;
        _tabs.erase(found);
        tab.node->Destroy();
        tab.button->GetNode().Destroy();
        UpdateSizes();
    }
}

ConsoleButton* Console::GetButtonForTab(std::string_view name) const {
    const auto tab = std::ranges::find(_tabs, name, [](const Tab& tab) { return tab.button->ButtonName(); });
    return tab == _tabs.end() ? nullptr : tab->button;
}

void Console::ShowHideButtons() {
    _parts.navigation_menu.SetActive(!_parts.navigation_menu.IsActiveSelf());
    HideAllTabs();
}

void Console::HandleLog(const DebugLog& log) {
    if (!logsActive) {
        return;
    }
    // A package may have removed the Logs tab; the other tabs go on without it.
    ConsoleButton* button = GetButtonForTab(LOGS_TAB);
    if (log.type == LogLevel::Error || log.type == LogLevel::Exception) {
        has_errors = true;
        if (button) {
            button->ShowError();
        }
    } else if (log.type == LogLevel::Warning && !has_errors && button) {
        button->ShowWarning();
    }
    if (content_logs) {
        content_logs->AddLog(log);
    }
}

void Console::LogVersion(std::string text) {
    if (content_versions) {
        content_versions->AddLog(std::move(text));
    }
}

void Console::AddLogRow(std::string text) {
    if (content_logs) {
        content_logs->AddLog(std::move(text));
    }
}

void Console::ClearIndicator() {
    has_errors = false;
    _parts.warningImage.SetEnabled(false);
}

void Console::UpdateSizes() {
    for (const Tab& tab : _tabs) {
        auto& rect = *tab.node->Get<engine::ui::RectTransform>();
        rect.SetOffsets({0, TAB_BOTTOM_MARGIN}, {rect.OffsetMax().x, -TAB_TOP_MARGIN});
    }
}

void Console::OnFirstRun() {
    UpdateSizes();
    HideAllTabs();
    UpdateWarningImage();
}

void Console::ShowCustomTab(const Node* shown) {
    // A copy, as a tab's hooks may add or remove tabs.
    for (const Tab& tab : std::vector(_tabs)) {
        tab.button->SetSelected(tab.node == shown);
        tab.node->SetActive(tab.node == shown);
    }
}

void Console::UpdateWarningImage() {
    _parts.warningImage.SetEnabled(false);
    for (const Tab& tab : _tabs) {
        if (tab.button->WarningEnabled()) {
            _parts.warningImage.SetEnabled(true);
            _parts.warningImage.SetColor(tab.button->WarningColor());
            if (tab.button->HasError()) {
                return;
            }
        }
    }
}

} // namespace quillora::debug
