#pragma once

#include "engine/core/ref.hpp"
#include "engine/time/routine.hpp"

namespace engine {

class Node;

/// Behaviour or looks attached to a node, made with `Node::Add`. Only the per-frame hooks that a class overrides are
/// called, so the others cost nothing. An exception that leaves a hook is logged.
class Component : public Tracked {
public:
    Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Valid already in the constructor.
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the scene.
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return _destroyed; }
    /// Removes this component alone, by the rules of `Node::Destroy`.
    void DestroyComponent();

    /// Runs `routine` up to its first wait. It ends when the node is deactivated, and does not start on an inactive
    /// one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Once, when the node is first active (even if the component is disabled).
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first update, and after the creation hooks of everything made along with it.
    virtual void OnFirstRun() {}
    virtual void OnUpdate() {}
    virtual void OnFixedStep() {}
    virtual void OnLateUpdate() {}
    virtual void OnDeactivate() {}
    /// Only if `OnCreate` ran. Handles to everything destroyed along with it are still alive.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // The next three are for the engine's own components, and run on inactive nodes too.
    /// The node or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}
    /// Another component was added to the node.
    virtual void OnComponentAdded() {}

private:
    friend class Node;
    friend class Lifecycle;

    /// Runs whichever of the creation, activation and deactivation hooks are due.
    void SyncHooks();
    void RunDestroyHook();

    Node* _node;
    /// Identifies the exact type, for look-ups without a dynamic cast.
    const void* _type = nullptr;
    /// Owns the routines of the current activation.
    std::unique_ptr<Lifetime> _routines;
    bool _enabled = true;
    bool _hooksHeld = true;
    bool _created = false;
    bool _activated = false;
    bool _hasRun = false;
    bool _destroyed = false;
};

} // namespace engine
