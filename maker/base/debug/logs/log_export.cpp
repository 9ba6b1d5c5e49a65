/*
 * Gathers the text of the console's tabs and puts it on the clipboard or in a file. Both routes go
 * through `TextOf`, which takes either the SDK tab alone or the versions followed by the program's
 * log. The second choice first sends new lines to the console, so gathering it is more than a
 * read.
 */
#include "maker/base/debug/logs/log_export.hpp"

#include "engine/core/paths.hpp"
#include "engine/platform/device.hpp"
#include "maker/base/ads/ad_services.hpp"
#include "maker/base/config/app_config.hpp"
#include "maker/base/debug/console/console.hpp"
#include "maker/base/files/file_wrapper.hpp"
#include "maker/base/system/system_utils.hpp"

namespace quillora::debug {
namespace {

using engine::Log;

/// Empty for a tab that a package has removed.
std::string TextOf(const engine::Ref<ContentText>& tab) {
    return tab ? tab->GetContentText() : std::string();
}

void PrintLog(Console& console, const std::string& text) {
    console.HandleLog(DebugLog::Capture(engine::LogLevel::Info, text));
}

/// First adds the state of the ads, which every fault report needs.
std::string GetLogsText(Console& console) {
    // Without settings the three flag lines are left out, while the `AdServices` line still comes.
    if (const auto& settings = AppConfig::settings) {
        for (const auto& [name, flag] : {std::pair("ads_enabled", settings->ads_enabled),
                                         std::pair("rewarded_ads_enabled", settings->rewarded_ads_enabled),
                                         std::pair("interstitial_ads_enabled", settings->interstitial_ads_enabled)}) {
            PrintLog(console, fmt::format("AppConfig.settings.{}: {}", name, TrueOrFalse(flag)));
        }
    }
    PrintLog(console, fmt::format("AdServices.state: {}", AdServices::State()));
    // Read after the lines above were handed to the console, so that they can be part of the text.
    return TextOf(console.content_versions) + TextOf(console.content_logs);
}

std::string TextOf(Console& console, bool debug_logs) {
    return debug_logs ? TextOf(console.content_sdk_debugging_logs) : GetLogsText(console);
}

} // namespace

void CopyLogs(Console& console, bool debug_logs) {
    // The text is gathered before the confirmation is logged, so a copy does not hold its own
    // confirmation.
    engine::Device::SetClipboardText(TextOf(console, debug_logs));
    Log::Info("Logs were coppied");
}

void SaveLogs(Console& console, bool debug_logs) {
    // For the bundle `com.example.app` at 14:05 the program's log goes to
    // "_com.example.app_14:05_logs.txt".
    const std::string path = engine::paths::Files(fmt::format("_{}_{}{}.txt", SystemUtils::GetBundleID(),
                                                              engine::DateTime::UtcNow().ToLocal().Format("%H:%M"),
                                                              debug_logs ? "_sdk_logs" : "_logs"));
    // The callback keeps its own copy of `path`, since it may run after this function has
    // returned.
    FileWrapper::WriteFileAsync(path, TextOf(console, debug_logs), [path](FileTaskCode code) {
        if (code == FileTaskCode::Success) {
            Log::Info("Logs were saved in: {}", path);
        } else {
            Log::Error("Logs could not be saved in: {}", path);
        }
    });
}

} // namespace quillora::debug
