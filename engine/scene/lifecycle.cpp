/*
 * Keeps process-wide lists of components and runs their hooks from them. A new component is
 * registered and held until the outermost batch ends, then synchronised, which may queue its first
 * run; only after that run do the per-frame hooks reach it. Destroyed objects stay in memory until
 * FreeDestroyed, so the plain pointers in the lists remain valid in between.
 */
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

struct Lists {
    std::vector<Component*> held;
    std::vector<Component*> firstRuns;
    std::vector<Component*> updates;
    std::vector<Component*> fixedSteps;
    std::vector<Component*> lateUpdates;
    std::vector<std::unique_ptr<Tracked>> destroyed;
};

Lists& AllLists() {
    static auto* lists = new Lists;
    return *lists;
}

constinit Node* nodeUnderConstruction = nullptr;
constinit int batchDepth = 0;

} // namespace

HookBatch::HookBatch() {
    ++batchDepth;
}

// An Add inside Instantiate takes the depth from 1 to 2 and back to 1, so nothing is released
// until the outer batch brings it to 0.
HookBatch::~HookBatch() {
    if (--batchDepth == 0) {
        Lifecycle::ReleaseHeldHooks();
    }
}

void Lifecycle::RunFirstRuns() {
    std::vector<Component*>& due = AllLists().firstRuns;
    // The size is read each turn, so what a first run queues is run in the same pass. A component
    // switched off and on again is queued twice, and `_hasRun` skips the second entry.
    for (std::size_t i = 0; i < due.size(); ++i) {
        if (Component& component = *due[i]; component._activated && !component._hasRun) {
            component._hasRun = true;
            Guarded([&] { component.OnFirstRun(); });
        }
    }
    due.clear();
}

void Lifecycle::RunFixedSteps() {
    RunHook(AllLists().fixedSteps, &Component::OnFixedStep);
}

void Lifecycle::RunUpdates() {
    RunHook(AllLists().updates, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates() {
    RunHook(AllLists().lateUpdates, &Component::OnLateUpdate);
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : CreatedComponents()) {
        if (!component->_destroyed) {
            Guarded([&] { component->OnPause(paused); });
        }
    }
}

void Lifecycle::NotifyQuit() {
    for (Component* component : CreatedComponents()) {
        if (!component->_destroyed) {
            Guarded([&] { component->OnQuit(); });
        }
    }
}

void Lifecycle::FreeDestroyed() {
    Lists& lists = AllLists();
    // Destructors may destroy more.
    while (!lists.destroyed.empty()) {
        for (auto* list : {&lists.firstRuns, &lists.updates, &lists.fixedSteps, &lists.lateUpdates}) {
            std::erase_if(*list, [](const Component* component) {
                return component->_destroyed || component->GetNode().IsDestroyed();
            });
        }
        // The list is emptied before the old contents die, so what their destructors bury waits
        // for the next turn.
        std::exchange(lists.destroyed, {});
    }
}

void Lifecycle::SetNodeUnderConstruction(Node* node) {
    nodeUnderConstruction = node;
}

Node* Lifecycle::TakeNodeUnderConstruction() {
    if (!nodeUnderConstruction) {
        throw std::logic_error("A component must be made with Node::Add");
    }
    // Cleared on taking, so a component's constructor may itself call Add.
    return std::exchange(nodeUnderConstruction, nullptr);
}

void Lifecycle::Register(Component& component, FrameHooks hooks) {
    Lists& lists = AllLists();
    lists.held.push_back(&component);
    if (hooks.update) {
        lists.updates.push_back(&component);
    }
    if (hooks.fixedStep) {
        lists.fixedSteps.push_back(&component);
    }
    if (hooks.lateUpdate) {
        lists.lateUpdates.push_back(&component);
    }
}

void Lifecycle::PutFirst(const Node& node) {
    Lists& lists = AllLists();
    // Stable, so both groups keep their order: A1 B1 A2 B2 becomes B1 B2 A1 A2 for node B.
    std::ranges::stable_partition(lists.held, [&](const Component* held) { return &held->GetNode() == &node; });
}

void Lifecycle::ReleaseHeldHooks() {
    const std::vector<Component*> released = std::exchange(AllLists().held, {});
    // All are let go before the first hook runs, as a hook may activate or disable another
    // component, and SyncHooks runs no hook for one still held.
    for (Component* component : released) {
        component->_hooksHeld = false;
    }
    for (Component* component : released) {
        component->SyncHooks();
    }
}

void Lifecycle::QueueFirstRun(Component& component) {
    AllLists().firstRuns.push_back(&component);
}

void Lifecycle::Bury(std::unique_ptr<Tracked> object) {
    AllLists().destroyed.push_back(std::move(object));
}

void Lifecycle::RunHook(const std::vector<Component*>& components, void (Component::*hook)()) {
    // The count is fixed beforehand, so components added by a hook wait for the next pass. Indices
    // stay good when the vector grows, but it must not shrink meanwhile.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]; component->_activated && component->_hasRun) {
            Guarded([&] { (component->*hook)(); });
        }
    }
}

std::vector<Component*> Lifecycle::CreatedComponents() {
    std::vector<Component*> components;
    Scenes::PersistentRoot().CollectComponents(components);
    Scenes::Root().CollectComponents(components);
    std::erase_if(components, [](const Component* c) { return !c->_created || !c->GetNode().IsActiveInScene(); });
    return components;
}

} // namespace engine
