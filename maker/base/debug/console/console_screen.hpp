#pragma once

#include "engine/ui/widgets/text_field.hpp"
#include "maker/base/debug/console/action_button.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/console/gui_utils.hpp"
#include "maker/base/debug/console/input.hpp"

namespace quillora::debug {

class ContentGeneral;

/// The visible side of `DebugConsole`: the unlock gesture and its code, the command line and the info line. Closed, it
/// compares one counter a frame and queues the log.
class ConsoleScreen final : public engine::Component {
public:
    struct Definition {
        /// The unlock field, on the node of `input_field`.
        Input& input;
        /// Takes the code while the console is closed, and commands while it is open.
        engine::ui::TextField& input_field;
        engine::Node& consoleContainer;
        Console& console;
        ContentGeneral& content_general;
        engine::ui::Text& txtGameInfo;
        /// Outside the container: it stays when the console closes.
        OutlinedText& labelError;
    };

    explicit ConsoleScreen(const Definition& parts) : _parts(parts) {}

    /// Starts to capture the log; call it before anything else at process start.
    static void RegisterLogs();

    /// The SHA-512 digest of the text, in lower-case hexadecimal.
    static std::string computeHash(std::string_view data);

    /// The same as `DebugConsole::console_open`.
    bool console_active() const { return DebugConsole::console_open; }

    void Show();
    void Close();

    void OnCreate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    static void HandleLogs(engine::LogLevel type, std::string_view message, std::string_view stackTrace);

    void AddTab(const DebugConsoleTab& tab);
    void TryShow();
    void ShowUnlockField();
    void OnInputFieldChange(const std::string& entered_text);
    void ListAllCommands();
    void UpdateGameInfo();

    Definition _parts;
    bool _inputActive = false;
    /// Seconds until an unlock field that got no code goes again.
    double _inputTimeout = 0;
};

} // namespace quillora::debug
