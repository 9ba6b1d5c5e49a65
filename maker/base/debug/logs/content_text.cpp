#include "maker/base/debug/logs/content_text.hpp"

#include "maker/base/debug/logs/sdk_debugging_log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"

#include <ranges>

namespace quillora::debug {
namespace {

using engine::LogLevel;

constexpr int SCROLL_DOWN_FRAMES = 3;

engine::Color ColorOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return engine::colors::WHITE;
    case LogLevel::Warning: return tab::YELLOW;
    default: return tab::RED;
    }
}

} // namespace

void ContentText::AddLog(std::string text, engine::Color color, std::optional<ServiceName> filter) {
    _rows.push_back({std::move(text), color, filter});
    _hasChanged = true;
    if (_rows.size() > _parts.rows_limit) {
        if (const engine::Ref<LogEntry> oldest = _rows.front().entry) {
            oldest->GetNode().Destroy();
        }
        _rows.pop_front();
    }
}

void ContentText::AddLog(const DebugLog& log) {
    // The trace ends in a line break of its own.
    std::string text =
        fmt::format("{}\n{}{}\n{}\n", log.logString, log.stackTrace, log.sceneName, FormatLogTime(log.time));
    auto newestFirst = std::views::reverse(_rows);
    const auto last = std::ranges::find_if(newestFirst, [](const Row& row) { return row.message.has_value(); });
    if (last != newestFirst.end() && last->message == log.logString && last->stackTrace == log.stackTrace) {
        last->text = std::move(text);
        ++last->counter;
        _hasChanged = true;
    } else {
        AddLog(std::move(text), ColorOf(log.type));
        _rows.back().message = log.logString;
        _rows.back().stackTrace = log.stackTrace;
    }
}

std::string ContentText::GetContentText() const {
    std::string content;
    for (const Row& row : _rows) {
        content += row.text + "\n";
    }
    return content;
}

void ContentText::OnActivate() {
    _hasChanged = true;
    _shouldScrollDown = SCROLL_DOWN_FRAMES;
    OnUpdate();
}

void ContentText::OnUpdate() {
    if (_parts.isSDKLogs) {
        FillLogs();
    }
    if (std::exchange(_hasChanged, false)) {
        if (tab::IsAtBottom(_parts.scrollRect) && !_parts.scrollRect.IsDragging()) {
            _shouldScrollDown = SCROLL_DOWN_FRAMES;
        }
        ShowRows();
    }
    if (_shouldScrollDown > 0) {
        --_shouldScrollDown;
        tab::ScrollToBottom(_parts.scrollRect);
    }
}

void ContentText::FillLogs() {
    for (const SDKLog& line : SDKDebug::TakeLogs()) {
        AddLog(fmt::format("{}\n{}\n", line.message, FormatLogTime(line.date)), {}, line.service_name);
    }
}

void ContentText::ShowRows() {
    for (Row& row : _rows) {
        if (!row.entry) {
            row.entry = AddLogEntry(_parts.scrollRect.Content(), "LogEntry", row.text, row.color);
            if (row.filter) {
                row.entry->GetNode().Add<SDKDebuggingLogEntry>().Init(*row.filter);
            }
        } else if (row.entry->FullText() != row.text) {
            row.entry->UpdateText(row.text);
        }
        row.entry->SetCounter(row.counter);
    }
}

} // namespace quillora::debug
