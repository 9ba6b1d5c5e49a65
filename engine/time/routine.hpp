#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/ref.hpp"
#include "engine/time/time.hpp"

namespace engine {

/// When in the frame a wait is looked at.
enum class WaitPhase { Update, EndOfFrame };

/// The base of everything that a routine can wait for. It lives in the waiting routine and is polled once a phase.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual WaitPhase Phase() const { return WaitPhase::Update; }

    bool await_ready() { return IsOver(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() {}
};

namespace detail {

struct PromiseBase {
    struct ResumeCaller {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().caller;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct ResultPromise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    std::optional<T> result;
};

template <>
struct ResultPromise<void> : PromiseBase {
    void return_void() {}
};

} // namespace detail

/// Timed work that gives a `T`. Calling the function runs nothing: start it (`Component::StartRoutine`, `StartAsync`)
/// or `co_await` it from another routine, which also receives its exceptions.
///
/// Write routines as member or free functions with parameters by value, never as capturing lambdas. GCC 12 destroys
/// aggregate and lambda temporaries inside a `co_await` expression twice: name any that own something first.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::ResultPromise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) {
            _frame.destroy();
        }
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    T await_resume() {
        if (_frame.promise().exception) {
            std::rethrow_exception(_frame.promise().exception);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*_frame.promise().result);
        }
    }

private:
    friend class Routines;
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

using Routine = Task<void>;

/// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Tracked> run) : _run(run) {}

    bool IsRunning() const { return static_cast<bool>(_run); }
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself goes on to its next wait. Stopping an ended routine does nothing.
    void Stop() const;

private:
    Ref<Tracked> _run;
};

/// The scheduler.
class Routines {
public:
    /// Runs `routine` at once, up to its first wait. It is dropped when `owner` ends.
    static RoutineHandle Start(Owner owner, Routine routine);
    static void StopAll(Owner owner);
    /// The routines that are started and not yet over.
    static std::size_t Count();

    // The frame loop's side.
    static void Resume(WaitPhase phase);
    static void Shutdown();
};

/// Starts work that goes on through deactivation and scene loads for as long as `owner` lives.
inline RoutineHandle StartAsync(Owner owner, Routine routine) {
    return Routines::Start(owner, std::move(routine));
}
/// Starts work that nobody owns.
inline RoutineHandle StartAsync(Routine routine) {
    return Routines::Start(Owner::Process(), std::move(routine));
}

/// Waits on the scaled clock, and always at least until the next frame.
class WaitSeconds : public Wait {
public:
    explicit WaitSeconds(Seconds duration) : _end(Time::Now() + duration) {}
    bool IsOver() override;

private:
    double _end;
    std::int64_t _startFrame = Time::FrameCount();
};

class NextFrame : public WaitSeconds {
public:
    NextFrame() : WaitSeconds(0) {}
};

/// Waits on the unscaled clock; a duration of 0 does not wait.
class WaitRealSeconds : public Wait {
public:
    explicit WaitRealSeconds(Seconds duration) : _end(Time::UnscaledNow() + duration) {}
    bool IsOver() override;

private:
    double _end;
};

/// Does not wait if the condition holds already.
class WaitUntil : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// Resumes after the late updates.
class EndOfFrame : public Wait {
public:
    bool await_ready() { return false; }
    bool IsOver() override { return true; }
    WaitPhase Phase() const override { return WaitPhase::EndOfFrame; }
};

/// A result that a callback delivers and a routine awaits. Copies share it, and either side may go first.
template <class T = std::monostate>
class Future : public Wait {
public:
    /// Only the first result counts.
    void Set(T result = {}) const {
        if (!*_result) {
            _result->emplace(std::move(result));
        }
    }
    /// A callback that sets the result.
    auto Setter() const {
        return [self = *this](T result = {}) { self.Set(std::move(result)); };
    }

    bool IsSet() const { return _result->has_value(); }
    bool IsOver() override { return IsSet(); }
    T await_resume() { return **_result; }

private:
    std::shared_ptr<std::optional<T>> _result = std::make_shared<std::optional<T>>();
};

} // namespace engine
