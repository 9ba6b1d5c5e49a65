/*
 * Queues work handed over from other threads under a lock and runs it on the main thread, in order
 * of arrival, during the frame update.
 */
#include "maker/base/startup/main_thread_executor.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

namespace quillora {

bool MainThreadExecutor::TakeNext(std::function<void()>& action) {
    // The lock covers only the removal. The action then runs without it, so it may call `Execute`
    // itself, which would otherwise deadlock on this non-recursive mutex.
    const std::scoped_lock lock(actions_lock);
    if (actions.empty()) {
        return false;
    }
    action = std::move(actions.front());
    actions.pop_front();
    return true;
}

void MainThreadExecutor::Init() {
    engine::Node& node = engine::Scenes::PersistentRoot().AddChild("[MainThreadExecutor]");
    node.SetHidden(true);
    _instance = node.Add<MainThreadExecutor>();
}

MainThreadExecutor* MainThreadExecutor::Instance() {
    return _instance.Get();
}

void MainThreadExecutor::Execute(std::function<void()> action) {
    const std::scoped_lock lock(actions_lock);
    actions.push_back(std::move(action));
}

void MainThreadExecutor::OnUpdate() {
    std::function<void()> action;
    while (TakeNext(action)) {
        engine::CallOnce(action);
    }
}

void MainThreadExecutor::OnDestroy() {
    if (_instance.Get() == this) {
        _instance = {};
    }
}

} // namespace quillora
