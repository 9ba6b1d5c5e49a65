#pragma once

#include <string>

namespace quillora::debug {

class Console;

// `debug_logs` chooses the SDKs' lines in place of the versions and the program's log.

/// Puts the rows on the clipboard.
void CopyLogs(Console& console, bool debug_logs);
/// Writes them to a file among the saved files, named after the app and the minute.
void SaveLogs(Console& console, bool debug_logs);

} // namespace quillora::debug
