#pragma once

#include "engine/scene/component.hpp"

#include <deque>
#include <functional>
#include <mutex>

namespace quillora {

/// Runs on the main thread what the plugin's and the SDKs' threads hand over. Actions handed over before it exists
/// wait for it.
class MainThreadExecutor final : public engine::Component {
public:
    /// Creates its persistent, hidden object; once, after the first scene has loaded.
    static void Init();
    /// None before `Init` and after its object is destroyed.
    static MainThreadExecutor* Instance();
    /// Any thread may call it.
    static void Execute(std::function<void()> action);

    /// Also runs the actions added meanwhile. One that throws leaves the rest for the next frame.
    void OnUpdate() override;
    void OnDestroy() override;

    /// First in, first out; `actions_lock` guards it.
    static inline std::deque<std::function<void()>> actions;
    static inline std::mutex actions_lock;

private:
    static inline engine::Ref<MainThreadExecutor> _instance;

    static bool TakeNext(std::function<void()>& action);
};

} // namespace quillora
