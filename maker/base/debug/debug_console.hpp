#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/component.hpp"
#include "maker/base/debug/logs/debug_log.hpp"
#include "maker/base/startup/base_settings.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
class TextField;
} // namespace ui
} // namespace engine

namespace quillora {

struct PackageVersion;

namespace debug {
class Console;
class Input;
class ContentAds;
class ContentText;
class ContentStats;
class ContentSDKDebugging;
class ContentIntegrationTest;
class ContentSavedData;
class ContentGeneral;
class ContentAB;
} // namespace debug

/// Gets the whole text that the tester typed.
using CommandCallback = std::function<void(const std::string&)>;
/// Fills the empty node of a new tab.
using TabTemplate = std::function<void(engine::Node& tab)>;
/// Fills the empty node of a default tab, and gives the tab's component.
template <class Content>
using DefaultTabTemplate = std::function<Content&(engine::Node& tab)>;

struct DebugConsoleCommand {
    std::string command;
    std::string description;
    CommandCallback commandCallback;
};

/// The templates of the console's ten default tabs, which the first console adds when it is created.
struct DefaultTabTemplates {
    DefaultTabTemplate<debug::ContentAds> adsTab;
    DefaultTabTemplate<debug::ContentText> versionsTab;
    DefaultTabTemplate<debug::ContentText> logsTab;
    DefaultTabTemplate<debug::ContentStats> statsTab;
    DefaultTabTemplate<debug::ContentSDKDebugging> sdkDebuggingTab;
    DefaultTabTemplate<debug::ContentText> sdkDebuggingLogsTab;
    DefaultTabTemplate<debug::ContentIntegrationTest> integrationTestsTab;
    DefaultTabTemplate<debug::ContentSavedData> savedDataTab;
    DefaultTabTemplate<debug::ContentGeneral> generalTab;
    DefaultTabTemplate<debug::ContentAB> abTab;
};

/// The QA console: the unlock gesture and its code, the command line, the log capture and the info line, and what the
/// packages register with it. Closed, it compares one counter a frame and queues the log.
class DebugConsole final : public engine::Component, public DefaultTabTemplates {
public:
    struct Definition {
        /// The unlock field, on the node of `input_field`.
        debug::Input& input;
        debug::Console& console;
        /// Takes the code while the console is closed, and commands while it is open.
        engine::ui::TextField& input_field;
        engine::Node& consoleContainer;
        engine::ui::Text& txtGameInfo;
        DefaultTabTemplates tabTemplates;
    };

    /// Saved-data key of the open state.
    static constexpr std::string_view KEY_SAVED_STATE = "debug_console_enabled";
    /// Presses in a row on the hidden button that raise the unlock field.
    static constexpr int CLICK_THRESHOLD = 7;
    /// Seconds of unscaled time that the unlock field waits for the code.
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;
    /// The SHA-512 digest of the access code, in lower-case hexadecimal; the build provides it.
    static inline const std::string& KEY = BaseSettings::Current().console_code_digest;

    /// The first console; any later one removes itself.
    static inline engine::Ref<DebugConsole> instance;
    static inline bool console_open = false;
    static inline engine::Event<> OnShow;
    static inline engine::Event<> OnHide;
    /// The log captured while the console is closed, oldest first.
    static inline std::deque<debug::DebugLog> logsQueue;
    /// The newest lines that `logsQueue` keeps: a console that is never opened must not hold the whole run's log.
    static constexpr std::size_t MAX_QUEUED_LOGS = 2000;

    debug::Input& input;
    debug::Console& console;
    engine::ui::TextField& input_field;
    engine::Node& consoleContainer;
    engine::ui::Text& txtGameInfo;

    /// In the order of first registration.
    std::vector<DebugConsoleCommand> command_list;
    /// The commands that also run while the console is closed.
    std::vector<DebugConsoleCommand> locked_command_list;
    /// The unlock field is up.
    bool input_active = false;
    /// Seconds until an unlock field that got no code goes again.
    double input_timeout = 0;
    /// The first part of the info line, made once.
    std::string application_text;

    explicit DebugConsole(const Definition& parts);

    /// Starts to capture the log; call it before anything else at process start.
    static void RegisterLogs();
    /// Replaces a command of the same name in its place. Ignored while there is no console.
    static void AddCommand(const std::string& name, const std::string& description, const CommandCallback& callback,
                           bool enable_on_locked_console = false);
    /// The new tab, or none while there is no console.
    static engine::Ref<engine::Node> AddTab(const std::string& name, const TabTemplate& build);
    static void RemoveTab(const std::string& name);
    /// One row of the Versions tab for the list.
    static void AddSDKVersion(std::span<const PackageVersion> package_versions);

    /// The same as `console_open`.
    bool console_active() const { return console_open; }

    /// For the Ads tab.
    void UpdateLastAdInfo(std::string_view ad_network, std::string_view ad_type, bool reward_given);
    void Show();
    /// The text, that of the "close" command, changes nothing.
    void Close(const std::string& command = {});
    void ShowUnlockField();
    void TryShow();
    void ListAllCommands(const std::string& entered_text = {});
    /// The tester submitted the text, or left the field.
    void onInputFieldChange(const std::string& entered_text);
    /// The SHA-512 digest of the text, in lower-case hexadecimal.
    std::string computeHash(std::string_view data) const;

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    static void HandleLogs(engine::LogLevel type, std::string_view message, std::string_view stackTrace);

    /// Adds the tab and gives its component.
    template <class Content>
    Content& AddDefaultTab(const std::string& name, const DefaultTabTemplate<Content>& tabTemplate);
    void AddDefaultTabs();
    void UpdateGameInfo();
    /// The access code is masked as it is typed, so that it is never shown in the clear; commands are not.
    void ShowFieldMode();
};

} // namespace quillora
