/*
 * Opens and closes the console and feeds it. Log lines wait in a queue until Show hands them over;
 * while the console is open they go straight to it. Enough presses on the hidden button bring up
 * the input field, which takes a code while the console is closed and commands once it is open.
 * OnUpdate polls the press count and runs the time limit for the code. RegisterLogs needs no
 * instance, so it can be called before the console is created.
 */
#include "maker/base/debug/console/console_screen.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/storage/crypto.hpp"
#include "maker/base/debug/package_versions.hpp"
#include "maker/base/debug/performance/performance_pop_up.hpp"
#include "maker/base/debug/tabs/content_general.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/base/startup/sole_instance.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora::debug {
namespace {

using engine::ui::FieldContent;

constexpr std::string_view KEY_SAVED_STATE = "debug_console_enabled";
// The presses must follow one another: six inside and one outside start the count again at 0.
constexpr int CLICK_THRESHOLD = 7;
constexpr double INPUT_ACTIVATION_LIMIT = 15;
constexpr std::size_t MAX_QUEUED_LOGS = 2000;

engine::Ref<ConsoleScreen> instance;

std::deque<DebugLog>& LogsQueue() {
    // Made on first use, so a line that is logged while other globals are still being set up
    // already finds its queue.
    static std::deque<DebugLog> queue;
    return queue;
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

void ConsoleScreen::RegisterLogs() {
    // Bound to the process and not to an instance, so that lines from before the console's
    // creation are kept too.
    engine::Log::Received().Subscribe(engine::Owner::Process(), HandleLogs);
}

void ConsoleScreen::HandleLogs(engine::LogLevel type, std::string_view message, std::string_view stackTrace) {
    DebugLog log = DebugLog::Capture(type, message, stackTrace);
    if (instance && DebugConsole::console_open) {
        instance->_parts.console.HandleLog(log);
        return;
    }
    LogsQueue().push_back(std::move(log));
    // The oldest line goes: with 2000 waiting, the next one pushes out the first.
    if (LogsQueue().size() > MAX_QUEUED_LOGS) {
        LogsQueue().pop_front();
    }
}

void ConsoleScreen::OnCreate() {
    if (!BecomeSoleInstance(instance, *this)) {
        return;
    }
    DebugConsole::instance = *this;
    _parts.content_general.Init();
    PackageVersions::Init();
    // What was added before this point is replayed first, and the subscriptions bring what comes
    // later. This holds for the version rows and for the tabs below.
    for (const std::string& row : DebugConsole::version_rows) {
        _parts.console.LogVersion(row);
    }
    // A package that comes later still gets its row.
    DebugConsole::VersionAdded.Subscribe(&_parts.console, &Console::LogVersion);
    std::ranges::for_each(DebugConsole::added_tabs, std::bind_front(&ConsoleScreen::AddTab, this));
    DebugConsole::TabAdded.Subscribe(this, &ConsoleScreen::AddTab);
    DebugConsole::TabRemoved.Subscribe(&_parts.console, &Console::RemoveTab);
    DebugConsole::AddCommand("close", "Closes console", engine::WhileAlive(this, [this](auto&) { Close(); }));
    DebugConsole::AddCommand("help", "List of all commands",
                             engine::WhileAlive(this, [this](auto&) { ListAllCommands(); }));
    _parts.input_field.EditEnded.Subscribe(this, &ConsoleScreen::OnInputFieldChange);
}

void ConsoleScreen::OnFirstRun() {
    if (SavedData::GetInt(KEY_SAVED_STATE) > 0) {
        Show();
    }
}

void ConsoleScreen::OnUpdate() {
    if (DebugConsole::console_open) {
        UpdateGameInfo();
    }
    if (_parts.labelError.GetText() != DebugErrorText::ShownText()) {
        _parts.labelError.SetText(DebugErrorText::ShownText());
    }
    TryShow();
    // The limit applies only while the code is awaited; opening the console stops the countdown.
    // Unscaled time keeps it running when the game's own time is slowed or stopped.
    if (_inputActive && !DebugConsole::console_open) {
        _inputTimeout -= engine::Time::UnscaledDelta();
        if (_inputTimeout <= 0) {
            Close();
        }
    }
}

void ConsoleScreen::Show() {
    if (std::exchange(DebugConsole::console_open, true)) {
        return;
    }
    _parts.consoleContainer.SetActive(true);
    // Must follow the change of `console_open`, which switches the field from code entry to
    // commands.
    ShowUnlockField();
    SavedData::SetInt(KEY_SAVED_STATE, 1);
    DebugConsole::OnShow.Raise();
    // The queue is emptied before the loop, and `console_open` is already true. A line logged
    // while these are handled therefore goes straight to the console and leaves the list being
    // walked unchanged.
    for (const DebugLog& log : std::exchange(LogsQueue(), {})) {
        _parts.console.HandleLog(log);
    }
}

// Also ends a code entry that timed out or failed, so OnHide can be raised without an OnShow
// before it.
void ConsoleScreen::Close() {
    ActionButton::Reset();
    _inputActive = false;
    DebugConsole::console_open = false;
    _parts.consoleContainer.SetActive(false);
    _parts.input.SetActive(false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
    DebugConsole::OnHide.Raise();
}

std::string ConsoleScreen::computeHash(std::string_view data) {
    return engine::crypto::Sha512Hex(data);
}

void ConsoleScreen::AddTab(const DebugConsoleTab& tab) {
    engine::Node* made = nullptr;
    // The lambda has to run before Instantiate returns, as `made` is dereferenced below.
    engine::Instantiate([&] {
        made = &_parts.console.AddTab(tab.name);
        tab.build(_parts.console.PageOf(*made));
    });
    // For the package that added it, which may want to reach its own component there.
    if (const auto added = std::ranges::find(DebugConsole::added_tabs, tab.name, &DebugConsoleTab::name);
        added != DebugConsole::added_tabs.end()) {
        added->tab = *made;
    }
}

void ConsoleScreen::TryShow() {
    if (!_inputActive && ActionButton::actions_couted >= CLICK_THRESHOLD) {
        ActionButton::Reset();
        ShowUnlockField();
        _inputActive = true;
        _inputTimeout = INPUT_ACTIVATION_LIMIT;
    }
}

void ConsoleScreen::ShowUnlockField() {
    const bool isOpen = DebugConsole::console_open;
    _parts.input_field.SetContent(isOpen ? FieldContent::Any : FieldContent::Password);
    _parts.input_field.Placeholder().SetText(isOpen ? "Command, or 'help'" : "Code");
    _parts.input.SetActive(true);
}

void ConsoleScreen::OnInputFieldChange(const std::string& entered_text) {
    _parts.input_field.SetText("");
    // Hiding the field ends its edit too, but then nobody has submitted anything.
    if (!_parts.input_field.IsActiveAndEnabled()) {
        return;
    }
    // The whole text if there is no space, as find then returns npos: "help" gives "help", and
    // "level 12" gives "level". The command itself still receives the full text.
    const std::string word = entered_text.substr(0, entered_text.find(' '));
    // An open console ignores empty input and reports unknown commands. A closed one first
    // compares the input's SHA-512 hex text with the stored digest, where the case of the letters
    // counts, then tries the locked commands, and closes the field on anything else.
    if (DebugConsole::console_open) {
        if (!word.empty() && !TryRun(DebugConsole::command_list, word, entered_text)) {
            _parts.console.AddLogRow(fmt::format("Command '{}' not found, use 'help' to get all commands", word));
        }
    } else if (computeHash(entered_text) == BaseSettings::Current().console_code_digest) {
        Show();
    } else if (!TryRun(DebugConsole::locked_command_list, word, entered_text)) {
        Close();
    }
}

void ConsoleScreen::ListAllCommands() {
    std::string text = "List of all available commands:";
    // The commands that work while the console is closed are kept in a separate list and do not
    // appear here.
    for (const DebugConsoleCommand& command : DebugConsole::command_list) {
        text += fmt::format("\n'{}' - {}", command.command, command.description);
    }
    _parts.console.AddLogRow(std::move(text));
}

void ConsoleScreen::UpdateGameInfo() {
    _parts.txtGameInfo.SetText(fmt::format("Game ID: {}, v:{}\nScene ID: {}\nCurrent time: {}   FPS: {}",
                                           SystemUtils::GetBundleID(), SystemUtils::GetAppVersion(),
                                           engine::Scenes::CurrentName(),
                                           FormatLogTime(engine::DateTime::UtcNow().ToLocal()), CurrentFps()));
}

} // namespace quillora::debug
