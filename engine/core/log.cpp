/*
 * Passes each line to the sink under a lock and then, on the main thread only, to the subscribers
 * of the received event. All of it shares one state, created on first use. Lines written by a
 * subscriber reach the sink but raise no further event, so a handler that logs cannot recurse.
 */
#include "engine/core/log.hpp"

#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>

#include "engine/core/workers.hpp"
#include "engine/platform/stack_trace.hpp"

namespace engine {
namespace {

struct LogState {
    // Recursive, so that a sink can itself write a line without deadlocking.
    std::recursive_mutex mutex;
    Log::Sink sink = Log::Print;
    Event<LogLevel, std::string_view, std::string_view> received;
    // Read and written on the main thread only, so it needs no lock.
    bool notifying = false;
    std::atomic<int> exceptions = 0;
};

/// Never freed, so that destructors can log during exit.
LogState& State() {
    static auto* state = new LogState;
    return *state;
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    state.exceptions += level == LogLevel::Exception ? 1 : 0;
    {
        const std::scoped_lock lock(state.mutex);
        state.sink(level, message);
    }
    if (Workers::IsMainThread() && !state.notifying) {
        state.notifying = true;
        const bool traced = state.received.HasSubscribers() &&
                            (level == LogLevel::Error || level == LogLevel::Exception || level == LogLevel::Assert);
        // A handler that throws is logged through Write while notifying is still set, so that
        // report goes to the sink alone.
        state.received.Raise(level, message, traced ? CaptureStackTrace() : std::string());
        state.notifying = false;
    }
}

void Log::CurrentException() {
    try {
        // Rethrowing recovers the exception's type; with none being handled, it would terminate
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Write(LogLevel::Exception, exception.what());
    } catch (...) {
        Write(LogLevel::Exception, "Unknown exception");
    }
}

Event<LogLevel, std::string_view, std::string_view>& Log::Received() {
    return State().received;
}

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(State().mutex);
    // An empty function restores printing.
    State().sink = sink ? std::move(sink) : Sink(Print);
}

void Log::Print(LogLevel level, std::string_view message) {
    const std::string line = fmt::format("[{}] {}\n", level, message);
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

int Log::ExceptionCount() {
    return State().exceptions;
}

} // namespace engine
