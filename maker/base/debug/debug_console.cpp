#include "maker/base/debug/debug_console.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/storage/crypto.hpp"
#include "engine/ui/widgets/text_field.hpp"
#include "maker/base/debug/console/action_button.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/input.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/performance/performance_pop_up.hpp"
#include "maker/base/debug/self_tests/content_integration_test.hpp"
#include "maker/base/debug/snapshots/ui/content_saved_data.hpp"
#include "maker/base/debug/tabs/content_ab.hpp"
#include "maker/base/debug/tabs/content_ads.hpp"
#include "maker/base/debug/tabs/content_general.hpp"
#include "maker/base/debug/tabs/content_sdk_debugging.hpp"
#include "maker/base/debug/tabs/content_stats.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace quillora {
namespace {

using debug::ActionButton;
using debug::DebugLog;
using engine::ui::FieldContent;

void Put(std::vector<DebugConsoleCommand>& list, const DebugConsoleCommand& command) {
    const auto known = std::ranges::find(list, command.command, &DebugConsoleCommand::command);
    if (known == list.end()) {
        list.push_back(command);
    } else {
        *known = command;
    }
}

/// False if the text's first word names none of the commands.
bool TryRun(const std::vector<DebugConsoleCommand>& commands, std::string_view word, const std::string& text) {
    const auto command = std::ranges::find(commands, word, &DebugConsoleCommand::command);
    if (command == commands.end()) {
        return false;
    }
    // A copy, as a command may replace itself.
    const CommandCallback callback = command->commandCallback;
    callback(text);
    return true;
}

} // namespace

DebugConsole::DebugConsole(const Definition& parts)
    : DefaultTabTemplates(parts.tabTemplates), input(parts.input), console(parts.console),
      input_field(parts.input_field), consoleContainer(parts.consoleContainer), txtGameInfo(parts.txtGameInfo) {}

void DebugConsole::RegisterLogs() {
    engine::Log::Received().Subscribe(engine::Owner::Process(), HandleLogs);
}

void DebugConsole::HandleLogs(engine::LogLevel type, std::string_view message, std::string_view stackTrace) {
    DebugLog log = DebugLog::Capture(type, message, stackTrace);
    if (instance && console_open) {
        instance->console.HandleLog(log);
        return;
    }
    logsQueue.push_back(std::move(log));
    if (logsQueue.size() > MAX_QUEUED_LOGS) {
        logsQueue.pop_front();
    }
}

void DebugConsole::AddCommand(const std::string& name, const std::string& description, const CommandCallback& callback,
                              bool enable_on_locked_console) {
    if (!instance) {
        return;
    }
    const DebugConsoleCommand command{name, description, callback};
    if (enable_on_locked_console) {
        Put(instance->locked_command_list, command);
    }
    Put(instance->command_list, command);
}

engine::Ref<engine::Node> DebugConsole::AddTab(const std::string& name, const TabTemplate& build) {
    if (!instance) {
        return nullptr;
    }
    debug::Console& console = instance->console;
    engine::Node* made = nullptr;
    engine::Instantiate([&] {
        made = &console.AddTab(name);
        build(console.PageOf(*made));
    });
    return *made;
}

void DebugConsole::RemoveTab(const std::string& name) {
    if (instance) {
        instance->console.RemoveTab(name);
    }
}

void DebugConsole::AddSDKVersion(std::span<const PackageVersion> package_versions) {
    if (!instance) {
        return;
    }
    std::string row;
    for (const PackageVersion& version : package_versions) {
        row += version.ToString() + "\n";
    }
    instance->console.LogVersion(std::move(row));
}

void DebugConsole::UpdateLastAdInfo(std::string_view ad_network, std::string_view ad_type, bool reward_given) {
    if (console.content_ads) {
        console.content_ads->UpdateLastAdInfo(
            fmt::format("Last completed ad info:\nAd network: {}\nAd type: {}\nReward given: {}\n", ad_network, ad_type,
                        TrueOrFalse(reward_given)));
    }
}

void DebugConsole::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    AddDefaultTabs();
    console.content_general->Init();
    console.content_sdk_debugging->Init();
    PackageVersions::Init();
}

template <class Content>
Content& DebugConsole::AddDefaultTab(const std::string& name, const DefaultTabTemplate<Content>& tabTemplate) {
    return tabTemplate(console.PageOf(console.AddTab(name)));
}

void DebugConsole::AddDefaultTabs() {
    console.content_ads = AddDefaultTab("Ads", adsTab);
    console.content_versions = AddDefaultTab("Versions", versionsTab);
    console.content_logs = AddDefaultTab(std::string(debug::Console::LOGS_TAB), logsTab);
    console.content_stats = AddDefaultTab("Stats", statsTab);
    console.content_sdk_debugging = AddDefaultTab("SDK Debugging", sdkDebuggingTab);
    console.content_sdk_debugging_logs = AddDefaultTab("SDK Debugging Logs", sdkDebuggingLogsTab);
    console.content_integration_tests = AddDefaultTab("Integration tests", integrationTestsTab);
    console.content_saved_data = AddDefaultTab("Saved Data", savedDataTab);
    console.content_general = AddDefaultTab("General", generalTab);
    console.content_ab = AddDefaultTab("A/B", abTab);
}

void DebugConsole::OnFirstRun() {
    AddCommand("close", "Closes console", engine::WhileAlive(this, [this](const std::string& text) { Close(text); }));
    AddCommand("help", "List of all commands",
               engine::WhileAlive(this, [this](const std::string& text) { ListAllCommands(text); }));
    input_field.EditEnded.Subscribe(this, &DebugConsole::onInputFieldChange);
    console_open = false;
    input_active = false;
    input_timeout = 0;
    console.GetNode().SetActive(false);
    input.SetActive(false);
    if (SavedData::GetInt(KEY_SAVED_STATE) > 0) {
        Show();
        ShowUnlockField();
    }
}

void DebugConsole::OnUpdate() {
    if (console_open) {
        UpdateGameInfo();
    }
    TryShow();
    if (input_active && !console_open) {
        input_timeout -= engine::Time::UnscaledDelta();
        if (input_timeout <= 0) {
            Close();
        }
    }
}

void DebugConsole::Show() {
    if (std::exchange(console_open, true)) {
        return;
    }
    consoleContainer.SetActive(true);
    console.GetNode().SetActive(true);
    SavedData::SetInt(KEY_SAVED_STATE, 1);
    OnShow.Raise();
    for (const DebugLog& log : std::exchange(logsQueue, {})) {
        console.HandleLog(log);
    }
}

void DebugConsole::Close(const std::string& /*command*/) {
    ActionButton::Reset();
    input_active = false;
    console_open = false;
    consoleContainer.SetActive(false);
    console.GetNode().SetActive(false);
    input.SetActive(false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
    OnHide.Raise();
}

std::string DebugConsole::computeHash(std::string_view data) const {
    return engine::crypto::Sha512Hex(data);
}

void DebugConsole::TryShow() {
    if (!input_active && ActionButton::actions_couted >= CLICK_THRESHOLD) {
        ActionButton::Reset();
        ShowUnlockField();
        input_active = true;
        input_timeout = INPUT_ACTIVATION_LIMIT;
    }
}

void DebugConsole::ShowUnlockField() {
    if (!input_active) {
        ShowFieldMode();
        input.SetActive(true);
    }
}

void DebugConsole::ShowFieldMode() {
    input_field.SetContent(console_open ? FieldContent::Any : FieldContent::Password);
}

void DebugConsole::onInputFieldChange(const std::string& entered_text) {
    input_field.SetText("");
    // Hiding the field ends its edit too, but then nobody has submitted anything.
    if (!input_field.IsActiveAndEnabled()) {
        return;
    }
    const std::string word = entered_text.substr(0, entered_text.find(' '));
    if (console_open) {
        if (!word.empty() && !TryRun(command_list, word, entered_text)) {
            console.AddLogRow(fmt::format("Command '{}' not found, use 'help' to get all commands", word));
        }
    } else if (computeHash(entered_text) == KEY) {
        Show();
        // The same line now takes commands, in the clear.
        ShowFieldMode();
    } else if (!TryRun(locked_command_list, word, entered_text)) {
        Close();
    }
}

void DebugConsole::ListAllCommands(const std::string& /*entered_text*/) {
    std::string text = "List of all available commands:";
    for (const DebugConsoleCommand& command : command_list) {
        text += fmt::format("\n'{}' - {}", command.command, command.description);
    }
    console.AddLogRow(std::move(text));
}

void DebugConsole::UpdateGameInfo() {
    if (application_text.empty()) {
        application_text = fmt::format("Game ID: {}, v:{}\n", SystemUtils::GetBundleID(), SystemUtils::GetAppVersion());
    }
    txtGameInfo.SetText(fmt::format("{}Scene ID: {}\nCurrent time: {}   FPS: {}", application_text,
                                    engine::Scenes::CurrentName(),
                                    debug::FormatLogTime(engine::DateTime::UtcNow().ToLocal()), debug::CurrentFps()));
}

} // namespace quillora
