#include "maker/base/startup/main_thread_executor.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/scenes.hpp"

#include <list>
#include <mutex>

namespace quillora {
namespace {

engine::Ref<MainThreadExecutor> instance;
std::mutex actions_mutex;
std::list<std::function<void()>> actions;

bool TakeNext(std::function<void()>& action) {
    const std::scoped_lock lock(actions_mutex);
    if (actions.empty()) {
        return false;
    }
    action = std::move(actions.front());
    actions.pop_front();
    return true;
}

} // namespace

void MainThreadExecutor::Init() {
    engine::Node& node = engine::Scenes::PersistentRoot().AddChild("[MainThreadExecutor]");
    node.SetHidden(true);
    instance = node.Add<MainThreadExecutor>();
}

MainThreadExecutor* MainThreadExecutor::Instance() {
    return instance.Get();
}

void MainThreadExecutor::Execute(std::function<void()> action) {
    const std::scoped_lock lock(actions_mutex);
    actions.push_back(std::move(action));
}

void MainThreadExecutor::OnUpdate() {
    std::function<void()> action;
    while (TakeNext(action)) {
        engine::CallOnce(action);
    }
}

void MainThreadExecutor::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
    }
}

} // namespace quillora
