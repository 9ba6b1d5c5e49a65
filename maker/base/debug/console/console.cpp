/*
 * Keeps tabs, their pages and their buttons in three lists that AddTab and RemoveTab must change
 * together. A click on a button leads to ShowCustomTab, while a changed mark raises an event that
 * makes UpdateWarningImage sum up the marks anew. Log lines use that path too: HandleLog marks the
 * Logs button, and the event does the rest.
 */
#include "maker/base/debug/console/console.hpp"

#include "engine/ui/rect_transform.hpp"

#include <fmt/format.h>

namespace quillora::debug {

using engine::LogLevel;
using engine::Node;

namespace {

/// Of a tab's node name; a button's is "Button-".
constexpr std::string_view TAB_PREFIX = "Tab-";

} // namespace

Console::Console(Definition parts)
    : warningImage(parts.warningImage), navigation_menu(parts.navigation_menu),
      tab_instantiate_gameobject(parts.tab_instantiate_gameobject), _buildTab(std::move(parts.buildTab)) {
    UpdateWarningImage();
}

Node& Console::AddTab(const std::string& name) {
    const TabParts made = _buildTab(tab_instantiate_gameobject, name);
    // RemoveTab searches for this very name, so both must build it alike: "Ads" becomes "Tab-Ads".
    made.tab.SetName(fmt::format("{}{}", TAB_PREFIX, name));
    made.button.GetNode().SetName("Button-" + name);
    made.tab.SetActive(false);
    made.button.GetNode().SetActive(buttons_enabled);
    made.button.OnWarningImageUpdate.Subscribe(this, &Console::UpdateWarningImage);
    made.button.OnClick.Subscribe(this, [this, tab = &made.tab] { ShowCustomTab(*tab); });
    made.button.ButtonText(name);
    custom_tabs.push_back(&made.tab);
    _pages.push_back(&made.page);
    custom_tabs_buttons.push_back(&made.button);
    // Only one Logs tab is tracked at a time; once it is gone, a later tab of that name can take
    // its place.
    if (name == LOGS_TAB && !_logsButton) {
        _logsButton = engine::Ref<ConsoleButton>(made.button);
    }
    UpdateSizes();
    return made.tab;
}

Node& Console::PageOf(const Node& tab) const {
    // A tab has the same position in both lists. For a tab that is not in this console the search
    // gives the list's size, and at() throws std::out_of_range.
    return *_pages.at(std::ranges::find(custom_tabs, &tab) - custom_tabs.begin());
}

void Console::RemoveTab(const std::string& name) {
    const std::string tabName = fmt::format("{}{}", TAB_PREFIX, name);
    if (const auto tab = std::ranges::find(custom_tabs, tabName, &Node::Name); tab != custom_tabs.end()) {
        Node* node = *tab;
        // The page goes first, as its position is worked out from an iterator that the next line
        // makes invalid.
        _pages.erase(_pages.begin() + (tab - custom_tabs.begin()));
        custom_tabs.erase(tab);
        node->Destroy();
    }
    if (const auto button = std::ranges::find(custom_tabs_buttons, name, &ConsoleButton::buttonName);
        button != custom_tabs_buttons.end()) {
        ConsoleButton* removed = *button;
        custom_tabs_buttons.erase(button);
        removed->GetNode().Destroy();
        UpdateSizes();
    }
}

ConsoleButton* Console::GetButtonForTab(std::string_view name) const {
    const auto button = std::ranges::find(custom_tabs_buttons, name, &ConsoleButton::buttonName);
    return button == custom_tabs_buttons.end() ? nullptr : *button;
}

void Console::ShowHideButtons() {
    buttons_enabled = !buttons_enabled;
    for (ConsoleButton* button : custom_tabs_buttons) {
        button->GetNode().SetActive(buttons_enabled);
    }
    if (!buttons_enabled) {
        HideAllTabs();
    }
}

void Console::HandleLog(const DebugLog& log) {
    if (!logsActive) {
        return;
    }
    // A package may have removed the Logs tab; the other tabs go on without it.
    ConsoleButton* button = _logsButton.Get();
    // An error outranks warnings until ClearIndicator runs: after a warning, an error and a
    // warning, the button has gone yellow, then red, and stays red.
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
        content_versions->AddLog(std::move(text), 0);
    }
}

void Console::AddLogRow(std::string text) {
    if (content_logs) {
        content_logs->AddLog(std::move(text), LOG_SLOT);
    }
}

void Console::ClearIndicator() {
    // Without this reset, later warnings would still leave the Logs button's mark untouched.
    has_errors = false;
    warningImage.SetEnabled(false);
}

void Console::UpdateSizes() {
    for (Node* tab : custom_tabs) {
        auto& rect = *tab->Get<engine::ui::RectTransform>();
        // In a parent 700 high, a tab is 700 - 50 - 96 = 554 high. The right offset stays as it
        // was.
        rect.SetOffsets({0, TAB_BOTTOM_MARGIN}, {rect.OffsetMax().x, -TAB_TOP_MARGIN});
    }
}

void Console::OnFirstRun() {
    UpdateSizes();
    HideAllTabs();
    UpdateWarningImage();
}

void Console::ShowCustomTab(const Node& tab) {
    HideAllTabs();
    // Found again, as a tab's hooks may have removed it.
    if (const auto shown = std::ranges::find(custom_tabs, &tab); shown != custom_tabs.end()) {
        (*shown)->SetActive(true);
    }
}

void Console::HideAllTabs() {
    // A copy, as a tab's hooks may add or remove tabs.
    for (Node* tab : std::vector(custom_tabs)) {
        tab->SetActive(false);
    }
}

void Console::UpdateWarningImage() {
    // Hidden first, so that the summary also goes when no button has a mark left.
    warningImage.SetEnabled(false);
    for (const ConsoleButton* button : custom_tabs_buttons) {
        if (button->WarningEnabled()) {
            warningImage.SetEnabled(true);
            warningImage.SetColor(button->WarningColor());
            if (button->HasError()) {
                // Without this return a later warning would paint over the error: a red mark
                // followed by a yellow one would end up yellow.
                return;
            }
        }
    }
}

} // namespace quillora::debug
