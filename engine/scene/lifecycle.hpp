#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "engine/scene/component.hpp"

namespace engine {

/// The per-frame hooks that a component class overrides.
struct FrameHooks {
    bool update = false;
    bool fixedStep = false;
    bool lateUpdate = false;
};

template <class T>
constexpr FrameHooks FrameHooksOf() {
    // A hook that is inherited unchanged is still a public member of `Component`.
    using Inherited = void (Component::*)();
    // clang-format off
    return {.update = !requires { { &T::OnUpdate } -> std::same_as<Inherited>; },
            .fixedStep = !requires { { &T::OnFixedStep } -> std::same_as<Inherited>; },
            .lateUpdate = !requires { { &T::OnLateUpdate } -> std::same_as<Inherited>; }};
// clang-format on
}

/// While one exists, new components get no hooks. They follow, in the order of creation, when the outermost one ends.
class HookBatch {
public:
    HookBatch();
    HookBatch(const HookBatch&) = delete;
    HookBatch& operator=(const HookBatch&) = delete;
    ~HookBatch();
};

/// Runs a builder and only then the creation and activation hooks of what it made, so they see a finished object.
template <class Builder>
decltype(auto) Instantiate(Builder&& builder) {
    const HookBatch batch;
    return builder();
}

/// Calls the components' hooks on behalf of the frame loop, and frees what was destroyed.
class Lifecycle {
public:
    static void RunFirstRuns();
    static void RunFixedSteps();
    static void RunUpdates();
    static void RunLateUpdates();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static void FreeDestroyed();

private:
    friend class Component;
    friend class HookBatch;
    friend class Node;
    friend class Scenes;

    static void SetNodeUnderConstruction(Node* node);
    static Node* TakeNodeUnderConstruction();
    static void Register(Component& component, FrameHooks hooks);
    /// Moves the held hooks of this node's components to the front.
    static void PutFirst(const Node& node);
    static void ReleaseHeldHooks();
    static void QueueFirstRun(Component& component);
    static void Bury(std::unique_ptr<Tracked> object);
    static void RunHook(const std::vector<Component*>& components, void (Component::*hook)());
    static std::vector<Component*> CreatedComponents();
};

} // namespace engine
