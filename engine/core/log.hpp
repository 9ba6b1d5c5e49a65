#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "engine/core/enum_names.hpp"
#include "engine/core/event.hpp"

namespace engine {

ENGINE_ENUM(LogLevel, Info, Warning, Error, Assert, Exception);

/// The program's log. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view message);
    /// Logs the exception that is being handled; call it inside a `catch`.
    static void CurrentException();

    /// Raised for each line written on the main thread, except lines written by its own handlers, with the line and
    /// the stack trace of its writer. Only errors and exceptions carry a trace; that of an exception is the place
    /// where it was caught.
    static Event<LogLevel, std::string_view, std::string_view>& Received();
    /// Replaces printing to standard output. The sink gets the lines of all threads, one at a time.
    static void SetSink(Sink sink);
    static void Print(LogLevel level, std::string_view message);
    static int ExceptionCount();
};

/// Runs a callback; an exception that leaves it is logged, and the caller goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

/// Runs a stored one-shot callback, if there is one. It is moved out first, so it may store its successor or destroy
/// its holder.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& stored, Args&&... args) {
    if (const auto callback = std::exchange(stored, nullptr)) {
        callback(std::forward<Args>(args)...);
    }
}

} // namespace engine
