#pragma once

#include "maker/base/debug/console/console_button.hpp"
#include "maker/base/debug/debug_console.hpp"
#include "maker/base/debug/logs/content_text.hpp"

namespace quillora::debug {

class ContentAds;
class ContentStats;
class ContentSDKDebugging;
class ContentIntegrationTest;
class ContentSavedData;
class ContentGeneral;
class ContentAB;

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
        /// Holds the tabs.
        engine::Node& tab_instantiate_gameobject;
        /// Makes a tab under the given parent, and its button.
        std::function<TabParts(engine::Node& tabs, const std::string& name)> buildTab;
    };

    static constexpr std::string_view LOGS_TAB = "Logs";
    /// Every tab leaves these to the console's bar above it and to the error label below it.
    static constexpr float TAB_TOP_MARGIN = 96;
    static constexpr float TAB_BOTTOM_MARGIN = 50;

    /// Off while the Logs tab's pause switch holds the log lines back; they are dropped then.
    bool logsActive = true;

    /// The navigation buttons show; a tab added later follows.
    bool buttons_enabled = false;

    // The default tabs' components, set by whoever adds these tabs.
    engine::Ref<ContentAds> content_ads;
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentStats> content_stats;
    engine::Ref<ContentSDKDebugging> content_sdk_debugging;
    engine::Ref<ContentText> content_sdk_debugging_logs;
    engine::Ref<ContentIntegrationTest> content_integration_tests;
    /// Of the snapshots on the device.
    engine::Ref<ContentSavedData> content_saved_data;
    engine::Ref<ContentGeneral> content_general;
    engine::Ref<ContentAB> content_ab;

    /// Every tab, the default ones first, in the order they were added.
    std::vector<engine::Node*> custom_tabs;
    /// Their navigation buttons, in the same order.
    std::vector<ConsoleButton*> custom_tabs_buttons;

    /// The summary of the buttons' marks.
    engine::ui::Image& warningImage;
    engine::Node& navigation_menu;
    engine::Node& tab_instantiate_gameobject;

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
    /// Hides every tab but `tab`, and shows that one.
    void ShowCustomTab(const engine::Node& tab);
    void HideAllTabs();
    /// The summary mark takes the colour of the first button with an error, or else of the last with a warning.
    void UpdateWarningImage();

    void OnFirstRun() override;

    /// An error or exception was routed since the mark was last cleared.
    bool has_errors = false;

private:
    /// Makes a tab and its button.
    std::function<TabParts(engine::Node& tabs, const std::string& name)> _buildTab;
    /// The Logs tab's button, whose mark the routed lines set; none once a package removes that tab.
    engine::Ref<ConsoleButton> _logsButton;
    /// The content node of each of `custom_tabs`.
    std::vector<engine::Node*> _pages;
};

} // namespace quillora::debug
