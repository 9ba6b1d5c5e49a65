#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/time/routine.hpp"

namespace engine {

/// A few background threads for file, archive and cipher work. An exception in a job is logged.
class Workers {
public:
    using Job = std::function<void()>;

    /// Runs `job` in the background, then `done` on the main thread in a later frame. Any thread may call it.
    static void Run(Job job, Job done = {});
    /// Runs `job` on the main thread at the start of the next frame. Any thread may call it.
    static void PostToMain(Job job);
    /// Blocks until no background job is left.
    static void WaitUntilIdle();
    static bool IsMainThread();

    // The frame loop's side.
    static void DeliverResults();
    /// Finishes the background jobs, ends the threads and drops undelivered results.
    static void Shutdown();
};

/// Background jobs that run one after the other, in the order given. Queued jobs outlive the queue.
class SerialQueue {
public:
    SerialQueue();

    void Run(Workers::Job job, Workers::Job done = {});
    /// Blocks until this queue's jobs have run.
    void WaitUntilIdle();

private:
    struct State;
    std::shared_ptr<State> _state;
};

/// `auto work = InBackground([bytes] { ... }); const auto result = co_await work;`
/// A job that throws is logged and gives a default result.
template <class Job, class Result = std::invoke_result_t<Job>>
Future<Result> InBackground(Job job) {
    Future<Result> future;
    auto result = std::make_shared<Result>();
    Workers::Run([job = std::move(job), result]() mutable { *result = job(); },
                 [future, result] { future.Set(std::move(*result)); });
    return future;
}

} // namespace engine
