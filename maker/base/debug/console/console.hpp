#pragma once

#include "maker/base/debug/console/console_button.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/logs/content_text.hpp"

namespace quillora::debug {

/// The console's tab host: it owns the tabs and their navigation buttons, sums up their marks, and routes log lines.
class Console final : public engine::Component {
public:
    struct TabParts {
        engine::Node& tab;
        /// Inside `tab`, for its content.
        engine::Node& page;
        ConsoleButton& button;
    };

    struct Definition {
        engine::ui::Image& warningImage;
        /// Holds the navigation buttons.
        engine::Node& navigation_menu;
        std::function<TabParts(const std::string& name)> buildTab;
    };

    static constexpr std::string_view LOGS_TAB = "Logs";
    /// Every tab leaves these to the console's bar above it and to the error label below it.
    static constexpr float TAB_TOP_MARGIN = 96;
    static constexpr float TAB_BOTTOM_MARGIN = 50;

    /// Off while the Logs tab's pause switch holds the log lines back; they are dropped then.
    bool logsActive = true;

    // Set by whoever adds these tabs.
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentText> content_sdk_debugging_logs;

    explicit Console(Definition parts);

    /// Returns the new, hidden tab; its content goes on `PageOf` it.
    engine::Node& AddTab(const std::string& name);
    /// The empty node inside a tab of this console that holds the tab's content.
    engine::Node& PageOf(const engine::Node& tab) const;
    /// Removes what there is of the tab and its button.
    void RemoveTab(const std::string& name);
    ConsoleButton* GetButtonForTab(std::string_view name) const;
    /// Hiding the buttons hides the tab too, which leaves the game free to play.
    void ShowHideButtons();

    void HandleLog(const DebugLog& log);
    /// A row of the Versions tab.
    void LogVersion(std::string text);
    /// A row of the console's own in the Logs tab, if there is one.
    void AddLogRow(std::string text);
    /// Hides the summary mark until a button's mark changes.
    void ClearIndicator();
    /// Gives every tab its margins again.
    void UpdateSizes();

    void OnFirstRun() override;

    /// An error or exception was routed since the mark was last cleared.
    bool has_errors = false;

private:
    struct Tab {
        std::string name;
        engine::Node* node;
        engine::Node* page;
        ConsoleButton* button;
    };

    /// None hides them all.
    void ShowCustomTab(const engine::Node* shown);
    void HideAllTabs() { ShowCustomTab(nullptr); }
    void UpdateWarningImage();

    Definition _parts;
    std::vector<Tab> _tabs;
};

} // namespace quillora::debug
