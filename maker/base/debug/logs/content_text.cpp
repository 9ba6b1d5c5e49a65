#include "maker/base/debug/logs/content_text.hpp"

#include "engine/core/paths.hpp"
#include "engine/platform/device.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/debug/logs/sdk_debugging_log_entry.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora::debug {
namespace {

using engine::Log;
using engine::LogLevel;

constexpr int SCROLL_DOWN_FRAMES = 3;

} // namespace

int ColorSlotOf(LogLevel level) {
    switch (level) {
    case LogLevel::Error: return 0;
    case LogLevel::Assert: return 1;
    case LogLevel::Warning: return 2;
    case LogLevel::Info: return LOG_SLOT;
    case LogLevel::Exception: return 4;
    }
    return LOG_SLOT;
}

LogEntry& ContentText::AddLog(std::string text, int color, std::optional<ServiceName> filter) {
    const bool atBottom = tab::IsAtBottom(scrollRect);
    // Initialised once only, below: a second `Init` listed the row twice, and every copied or saved log held each of
    // its lines twice.
    LogEntry& entry = NewLogEntry(transform_content_list, "LogEntry");
    if (filter) {
        entry.GetNode().Add<SDKDebuggingLogEntry>().Init(*filter);
        entry.is_debug_log = true;
    }
    entry.Init(std::move(text), log_colors.at(static_cast<std::size_t>(color)));
    _rows.emplace_back(entry);
    // Trimmed here too, not only while the tab is looked at: a tab left hidden kept every line it was given, without
    // end, for as long as the app ran.
    TrimRows();
    // Scrolled on the next frame in which the tab is visible, not here: laying the list out again for each row froze
    // the app for minutes under a burst of thousands of lines.
    if (atBottom) {
        shouldScrollDown = SCROLL_DOWN_FRAMES;
    }
    return entry;
}

void ContentText::AddLog(const DebugLog& log) {
    // The trace ends in a line break of its own.
    std::string text =
        fmt::format("{}\n{}{}\n{}\n", log.logString, log.stackTrace, log.sceneName, FormatLogTime(log.time));
    if (lastDebugLog && lastLogEntry && lastDebugLog->logString == log.logString &&
        lastDebugLog->stackTrace == log.stackTrace) {
        lastLogEntry->IncreaseCounter();
        lastLogEntry->UpdateText(std::move(text));
        return;
    }
    lastLogEntry = AddLog(std::move(text), ColorSlotOf(log.type));
    lastDebugLog = log;
}

std::string ContentText::GetContentText(bool debug) {
    std::string content;
    for (const engine::Ref<LogEntry>& row : LogEntry::instances) {
        if (row && row->is_debug_log == debug) {
            content += row->full_text + "\n";
        }
    }
    return content;
}

std::string ContentText::GetLogsText() {
    if (const auto& settings = AppConfig::settings) {
        for (const auto& [title, flag] :
             {std::pair("AppConfig.settings.ads_enabled: ", settings->ads_enabled),
              std::pair("AppConfig.settings.rewarded_ads_enabled: ", settings->rewarded_ads_enabled),
              std::pair("AppConfig.settings.interstitial_ads_enabled: ", settings->interstitial_ads_enabled)}) {
            PrintLog(title + std::string(TrueOrFalse(flag)));
        }
    }
    PrintLog(fmt::format("AdServices.state: {}", AdServices::State()));
    return GetContentText(false);
}

void ContentText::PrintLog(const std::string& text) {
    _console.HandleLog(DebugLog::Capture(LogLevel::Info, text));
}

std::string ContentText::TextOf(bool debug_logs) {
    return debug_logs ? GetContentText(true) : GetLogsText();
}

void ContentText::CopyLogs(bool debug_logs) {
    engine::Device::SetClipboardText(TextOf(debug_logs));
    Log::Info("Logs were coppied");
}

void ContentText::SaveLogs(bool debug_logs) {
    const std::string path = engine::paths::Files(fmt::format("_{}_{}{}.txt", SystemUtils::GetBundleID(),
                                                              engine::DateTime::UtcNow().ToLocal().Format("%H:%M"),
                                                              debug_logs ? "_sdk_logs" : "_logs"));
    // A failed write is told as one, not as a saved file.
    FileWrapper::WriteFileAsync(path, TextOf(debug_logs), [path](FileTaskCode code) {
        if (code == FileTaskCode::Success) {
            Log::Info("Logs were saved in: {}", path);
        } else {
            Log::Error("Logs could not be saved in: {}", path);
        }
    });
}

void ContentText::ChangePauseState() {
    Console& console = _console;
    console.logsActive = !console.logsActive;
    if (stop_button_text) {
        stop_button_text->SetText(console.logsActive ? "Pause Logs" : "Continue Logs");
    }
}

void ContentText::ClearWarningIndicator() {
    _console.ClearIndicator();
}

void ContentText::OnActivate() {
    if (isSDKLogs) {
        FillLogs();
    }
    MoveToBottom();
    scrollRect.SetNormalizedPosition(engine::ui::Horizontal, 0);
}

void ContentText::OnUpdate() {
    TrimRows();
    if (isSDKLogs) {
        FillLogs();
    }
    if (shouldScrollDown > 0) {
        --shouldScrollDown;
        engine::ui::Layout::Rebuild(rt);
        tab::ScrollToBottom(scrollRect);
    }
}

void ContentText::TrimRows() {
    std::erase_if(_rows, [](const engine::Ref<LogEntry>& row) { return !row; });
    while (_rows.size() > rows_limit) {
        _rows.front()->GetNode().Destroy();
        _rows.pop_front();
    }
}

void ContentText::FillLogs() {
    for (const SDKLog& line : SDKDebug::TakeLogs()) {
        AddLog(fmt::format("{}\n{}\n", line.message, FormatLogTime(line.date)), 0, line.service_name);
    }
}

void ContentText::MoveToBottom() {
    engine::ui::Layout::Rebuild(rt);
    tab::ScrollToBottom(scrollRect);
    shouldScrollDown = SCROLL_DOWN_FRAMES;
}

} // namespace quillora::debug
