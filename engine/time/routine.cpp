#include "engine/time/routine.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"

namespace engine {
namespace {

/// Absorbs rounding, so that a wait of a whole number of frames takes exactly that many.
constexpr double CLOCK_TOLERANCE = 1e-6;

/// One started routine with the chain of routines that it awaits.
struct Run final : Tracked {
    Run(ObjectId runOwner, Routine root) : owner(runOwner), routine(std::move(root)) {}

    bool IsLive() const { return Id().IsAlive() && owner.IsAlive(); }

    /// The frames go at once, while their owner is still there, unless they are executing.
    void Stop() {
        Expire();
        if (!executing) {
            wait = nullptr;
            std::exchange(routine, std::nullopt);
        }
    }

    ObjectId owner;
    std::optional<Routine> routine;
    /// The innermost routine of the chain, and what it waits for.
    std::coroutine_handle<> waiting;
    Wait* wait = nullptr;
    bool executing = false;
};

constinit Run* current = nullptr;

std::vector<std::unique_ptr<Run>>& Runs() {
    static auto* runs = new std::vector<std::unique_ptr<Run>>;
    return *runs;
}

/// Runs up to the next wait if `isDue` says so; the condition may itself stop the routine, or throw.
template <class Condition>
void Advance(Run& run, Condition isDue) {
    Run* const outer = std::exchange(current, &run);
    run.executing = true;
    try {
        if (isDue() && run.IsLive()) {
            run.wait = nullptr;
            run.waiting.resume();
            if (!run.wait) {
                run.routine->await_resume();
            }
        }
    } catch (...) {
        run.wait = nullptr;
        Log::CurrentException();
    }
    run.executing = false;
    current = outer;
    if (!run.wait || !run.IsLive()) {
        run.Stop();
    }
}

template <class Predicate>
void StopWhere(Predicate matches) {
    for (std::size_t i = 0; i < Runs().size(); ++i) {
        if (matches(*Runs()[i])) {
            Runs()[i]->Stop();
        }
    }
}

} // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    current->waiting = waiting;
    current->wait = this;
}

void RoutineHandle::Stop() const {
    if (_run) {
        static_cast<Run&>(*_run).Stop();
    }
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
    const std::coroutine_handle<> frame = routine._frame;
    Run& run = *Runs().emplace_back(std::make_unique<Run>(owner.id, std::move(routine)));
    run.waiting = frame;
    Advance(run, [] { return true; });
    return RoutineHandle(&run);
}

void Routines::StopAll(Owner owner) {
    StopWhere([owner](const Run& run) { return run.owner == owner.id; });
}

std::size_t Routines::Count() {
    return static_cast<std::size_t>(std::ranges::count_if(Runs(), [](const auto& run) { return run->IsLive(); }));
}

void Routines::Resume(WaitPhase phase) {
    auto& runs = Runs();
    for (std::size_t i = 0, count = runs.size(); i < count; ++i) {
        Run& run = *runs[i];
        if (!run.IsLive()) {
            run.Stop();
        } else if (run.wait->Phase() == phase) {
            Advance(run, [&run] { return run.wait->IsOver(); });
        }
    }
    std::erase_if(runs, [](const auto& run) { return !run->routine; });
}

void Routines::Shutdown() {
    StopWhere([](const Run&) { return true; });
    Runs().clear();
}

bool WaitSeconds::IsOver() {
    return Time::FrameCount() > _startFrame && Time::Now() >= _end - CLOCK_TOLERANCE;
}

bool WaitRealSeconds::IsOver() {
    return Time::UnscaledNow() >= _end - CLOCK_TOLERANCE;
}

} // namespace engine
