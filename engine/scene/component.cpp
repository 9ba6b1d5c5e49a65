/*
 * Turns changes of a component's enabled flag, its node's activity and its destruction into hook
 * calls. Callers change the state first and then call SyncHooks, which compares it with what was
 * last reported and runs the hooks that are due. Each flag is set before its hook runs, so a hook
 * may call back in.
 */
#include "engine/scene/component.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"

namespace engine {

Component::Component() : _node(Lifecycle::TakeNodeUnderConstruction()) {}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    SyncHooks();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroyed && _node->IsActiveInScene();
}

void Component::DestroyComponent() {
    if (_destroyed || _node->IsDestroyed()) {
        return;
    }
    _destroyed = true;
    SyncHooks();
    RunDestroyHook();
    Expire();
    auto& siblings = _node->_components;
    // Looked up only now, as the hooks above may have added or removed siblings.
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Lifecycle::Bury(std::move(*self));
    siblings.erase(self);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_destroyed || !_node->IsActiveInScene()) {
        Log::Warning("A routine was not started, as its node '{}' is inactive", _node->Path());
        return {};
    }
    if (!_routines) {
        _routines = std::make_unique<Lifetime>();
    }
    return Routines::Start(*_routines, std::move(routine));
}

void Component::StopAllRoutines() {
    // Taken out first, so `_routines` is empty already while the routines are being stopped.
    if (const std::unique_ptr<Lifetime> owner = std::move(_routines)) {
        Routines::StopAll(*owner);
    }
}

void Component::SyncHooks() {
    if (_destroyed || !_node->IsActiveInScene()) {
        StopAllRoutines();
    }
    if (_hooksHeld) {
        return;
    }
    if (!_created && !_destroyed && _node->IsActiveInScene()) {
        _created = true;
        Guarded([this] { OnCreate(); });
    }
    // Read afresh, since OnCreate may have disabled the component or deactivated the node.
    if (_activated == IsActiveAndEnabled()) {
        return;
    }
    _activated = !_activated;
    if (_activated && !_hasRun) {
        Lifecycle::QueueFirstRun(*this);
    }
    Guarded([this] { _activated ? OnActivate() : OnDeactivate(); });
}

void Component::RunDestroyHook() {
    _destroyed = true;
    if (std::exchange(_created, false)) {
        Guarded([this] { OnDestroy(); });
    }
}

} // namespace engine
