#pragma once

#include "engine/ui/widgets/scroll_view.hpp"
#include "maker/base/debug/logs/debug_log.hpp"
#include "maker/base/debug/logs/log_entry.hpp"
#include "maker/base/debug/sdk_debug.hpp"

#include <array>
#include <deque>

namespace quillora::debug {

class Console;

/// A colour for each slot, the slots being the log levels: error, assert, warning, log, exception.
using LogColors = std::array<engine::Color, 5>;
/// The slot of a log level.
int ColorSlotOf(engine::LogLevel level);
/// The slot of the program's plain lines.
inline constexpr int LOG_SLOT = 3;

/// A tab of text rows that keeps the newest ones while it is looked at and follows their end. Its buttons copy and
/// save the rows of every text tab.
class ContentText final : public engine::Component {
public:
    struct Definition {
        /// The tab host, which routes the log lines and holds their pause switch.
        Console& console;
        engine::ui::ScrollView& scrollRect;
        LogColors log_colors;
        std::size_t rows_limit = 50;
        /// The tab drains the queue of `SDKDebug`.
        bool isSDKLogs = false;
    };

    explicit ContentText(const Definition& parts)
        : transform_content_list(parts.scrollRect.Content()), scrollRect(parts.scrollRect),
          rt(parts.scrollRect.Content()), log_colors(parts.log_colors), rows_limit(parts.rows_limit),
          isSDKLogs(parts.isSDKLogs), _console(parts.console) {}

    /// Holds the rows.
    engine::ui::RectTransform& transform_content_list;
    engine::ui::ScrollView& scrollRect;
    /// The scrolled content, laid out again as rows come.
    engine::ui::RectTransform& rt;

    /// The rows' colours by slot.
    LogColors log_colors;
    /// The most rows that the tab keeps while it is looked at.
    std::size_t rows_limit;
    /// The tab drains the queue of `SDKDebug`.
    bool isSDKLogs;

    /// The caption of the pause switch, where the tab has one.
    engine::Ref<engine::ui::Text> stop_button_text;

    /// A row in the colour of that slot. A row with a `filter` is an SDK's line, visible only while the switch of
    /// that service is on.
    LogEntry& AddLog(std::string text, int color, std::optional<ServiceName> filter = {});
    /// A repeat of the previous message is counted in its row.
    void AddLog(const DebugLog& log);

    /// The rows of every text tab, the SDKs' lines or all the others.
    static std::string GetContentText(bool debug);
    /// First adds the state of the ads to the Logs tab, which every fault report needs.
    std::string GetLogsText();
    /// A log line of the program's own, routed like the others.
    void PrintLog(const std::string& text);
    /// Puts the rows on the clipboard. `debug_logs` chooses the SDKs' lines.
    void CopyLogs(bool debug_logs);
    /// Writes them to a file among the saved files, named after the app and the minute.
    void SaveLogs(bool debug_logs);
    /// Holds back the log lines, or lets them in again.
    void ChangePauseState();
    void ClearWarningIndicator();

    void OnActivate() override;
    void OnUpdate() override;

private:
    void FillLogs();
    /// Destroys the oldest rows beyond the limit.
    void TrimRows();
    void MoveToBottom();
    std::string TextOf(bool debug_logs);

    Console& _console;
    /// In the order they were added, for the row limit.
    std::deque<engine::Ref<LogEntry>> _rows;
    std::optional<DebugLog> lastDebugLog;
    engine::Ref<LogEntry> lastLogEntry;
    /// Frames for which the view is still held at the bottom, while the layout settles.
    int shouldScrollDown = 0;
};

} // namespace quillora::debug
