/*
 * Runs jobs on a few shared threads and hands their follow-ups to the main thread. `Run` queues
 * work, `Serve` performs it, `Perform` posts the follow-up, and `DeliverResults` calls it. One
 * mutex guards the pool's state, and no job runs while it is held, so jobs may queue more work. A
 * `SerialQueue` keeps its own list and occupies at most one pool thread at a time.
 */
#include "engine/core/workers.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

constexpr int THREAD_COUNT = 3;

struct Work {
    Workers::Job job;
    Workers::Job done;

    void Perform() {
        // Emptying `job` destroys what it captured before `done` can reach the main thread.
        Guarded(std::exchange(job, nullptr));
        if (done) {
            Workers::PostToMain(std::move(done));
        }
    }
};

struct ThreadPool {
    std::mutex mutex;
    // Serves both idle threads and `WaitUntilIdle`, hence `notify_all` throughout.
    std::condition_variable changed;
    std::deque<Work> waiting;
    std::vector<Workers::Job> forMain;
    std::vector<std::thread> threads;
    // Counts jobs waiting and running.
    int unfinished = 0;
    bool ending = false;

    void Serve() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return ending || !waiting.empty(); });
            // Nothing waiting here means the pool is ending; queued work is finished before a
            // thread leaves.
            if (waiting.empty()) {
                return;
            }
            Work work = std::move(waiting.front());
            waiting.pop_front();
            lock.unlock();
            work.Perform();
            lock.lock();
            // Counted down only after `Perform`, so once the pool is idle the follow-ups are
            // already in `forMain`.
            --unfinished;
            changed.notify_all();
        }
    }

    std::vector<Workers::Job> TakeResults() {
        const std::scoped_lock lock(mutex);
        // Takes the whole list, so its jobs run without the lock and whatever they post waits for
        // the next call.
        return std::exchange(forMain, {});
    }
};

/// Never freed: a tool that exits without `Shutdown` leaves its idle threads waiting on it.
ThreadPool& SharedPool() {
    static auto* pool = new ThreadPool;
    return *pool;
}

} // namespace

void Workers::Run(Job job, Job done) {
    ThreadPool& pool = SharedPool();
    const std::scoped_lock lock(pool.mutex);
    // Threads start with the first job, and again with the first one after a `Shutdown`.
    while (pool.threads.size() < THREAD_COUNT) {
        pool.threads.emplace_back(&ThreadPool::Serve, &pool);
    }
    pool.waiting.push_back({std::move(job), std::move(done)});
    ++pool.unfinished;
    pool.changed.notify_all();
}

void Workers::PostToMain(Job job) {
    const std::scoped_lock lock(SharedPool().mutex);
    SharedPool().forMain.push_back(std::move(job));
}

void Workers::WaitUntilIdle() {
    ThreadPool& pool = SharedPool();
    std::unique_lock lock(pool.mutex);
    // Must not be called from a background job, which would wait for itself.
    pool.changed.wait(lock, [&pool] { return pool.unfinished == 0; });
}

bool Workers::IsMainThread() {
    // On Linux the main thread's id equals the process id; the answer is kept per thread.
    static thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void Workers::DeliverResults() {
    for (const Job& job : SharedPool().TakeResults()) {
        Guarded(job);
    }
}

void Workers::Shutdown() {
    WaitUntilIdle();
    ThreadPool& pool = SharedPool();
    std::unique_lock lock(pool.mutex);
    pool.ending = true;
    pool.changed.notify_all();
    std::vector<std::thread> threads = std::exchange(pool.threads, {});
    // The threads need the mutex to wake and leave, so joining with it held would hang.
    lock.unlock();
    for (std::thread& thread : threads) {
        thread.join();
    }
    pool.TakeResults();
    lock.lock();
    pool.ending = false;
}

struct SerialQueue::State {
    std::mutex mutex;
    std::condition_variable emptied;
    /// The front entry stays in place while it runs.
    std::deque<Work> queue;

    void Drain() {
        std::unique_lock lock(mutex);
        for (; !queue.empty(); queue.pop_front()) {
            Work work = std::move(queue.front());
            lock.unlock();
            // Unlocked, so that a running job can add to its own queue.
            work.Perform();
            lock.lock();
        }
        emptied.notify_all();
    }
};

SerialQueue::SerialQueue() : _state(std::make_shared<State>()) {}

void SerialQueue::Run(Workers::Job job, Workers::Job done) {
    const std::scoped_lock lock(_state->mutex);
    _state->queue.push_back({std::move(job), std::move(done)});
    // A running entry is still in the queue, so a size of 1 means that no `Drain` is active.
    // Starting one only then keeps the jobs in order.
    if (_state->queue.size() == 1) {
        // The captured `state` keeps the queue's list alive after the `SerialQueue` is gone.
        Workers::Run([state = _state] { state->Drain(); });
    }
}

void SerialQueue::WaitUntilIdle() {
    std::unique_lock lock(_state->mutex);
    _state->emptied.wait(lock, [this] { return _state->queue.empty(); });
}

} // namespace engine
