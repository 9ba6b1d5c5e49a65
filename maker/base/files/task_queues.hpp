#pragma once

#include "engine/core/workers.hpp"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace quillora {

/// Background tasks in queues by key: those of one key run one after the other in the order given, those of
/// different keys side by side. A queue lives while it has work; its head is the task that runs. The owner starts
/// the tasks and, when one ends however it ends, takes the next from `Finish`.
class TaskQueues {
public:
    struct Task {
        engine::Workers::Job job;
        /// On the main thread, after the job.
        engine::Workers::Job done;
    };

    /// Queues the task; true when it is the head, which the caller then starts.
    bool Add(const std::string& key, Task task) {
        const std::scoped_lock lock(_lock);
        std::deque<Task>& queue = _queues[key];
        queue.push_back(std::move(task));
        return queue.size() == 1;
    }

    /// Takes the ended head out of its queue and hands over the new head, if there is one.
    std::optional<Task> Finish(const std::string& key) {
        const std::scoped_lock lock(_lock);
        const auto queue = _queues.find(key);
        if (queue == _queues.end()) {
            return std::nullopt;
        }
        queue->second.pop_front();
        if (queue->second.empty()) {
            _queues.erase(queue);
            _emptied.notify_all();
            return std::nullopt;
        }
        // The head stays in its queue while it runs; the copy is what runs.
        return queue->second.front();
    }

    /// Blocks until the key's queue has run out.
    void WaitUntilIdle(const std::string& key) {
        std::unique_lock lock(_lock);
        _emptied.wait(lock, [this, &key] { return !_queues.contains(key); });
    }

private:
    std::mutex _lock;
    std::condition_variable _emptied;
    std::map<std::string, std::deque<Task>> _queues;
};

} // namespace quillora
