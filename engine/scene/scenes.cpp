/*
 * Keeps one scene at a time. Load and LoadHeldBack only record a request; ApplyPendingLoad later
 * destroys the old scene, builds the new one and raises the events around that. All functions
 * share one state, and both roots are created on demand, so there is a node to return even before
 * any load.
 */
#include "engine/scene/scenes.hpp"

#include <optional>

#include "engine/core/log.hpp"
#include "engine/core/ordered_map.hpp"

namespace engine {
namespace {

struct PendingLoad {
    std::string name;
    bool heldBack = false;
    float progress = 0;
};

struct SceneState {
    OrderedMap<std::string, Scenes::Builder> builders;
    std::optional<PendingLoad> pending;
    std::string currentName;
    std::unique_ptr<Node> root;
    std::unique_ptr<Node> persistentRoot;
    Event<const std::string&> loaded;
    Event<const std::string&> unloaded;
};

// Never deleted, so it can still be used while other static objects are destroyed at exit.
SceneState& State() {
    static auto* state = new SceneState;
    return *state;
}

void Request(std::string_view name, bool heldBack) {
    if (State().builders.contains(name)) {
        // A later request replaces the one waiting, along with its hold and its progress.
        State().pending = PendingLoad{std::string(name), heldBack};
    } else {
        Log::Error("There is no scene named '{}'", name);
    }
}

} // namespace

void Scenes::Register(std::string_view name, Builder builder) {
    State().builders[std::string(name)] = std::move(builder);
}

void Scenes::Load(std::string_view name) {
    Request(name, false);
}

void Scenes::LoadHeldBack(std::string_view name) {
    Request(name, true);
}

void Scenes::AllowActivation() {
    if (State().pending) {
        State().pending->heldBack = false;
    }
}

float Scenes::LoadProgress() {
    return State().pending ? State().pending->progress : 1;
}

const std::string& Scenes::CurrentName() {
    return State().currentName;
}

Node& Scenes::Root() {
    return Ensure(State().root, State().currentName);
}

Node& Scenes::PersistentRoot() {
    return Ensure(State().persistentRoot, "Persistent");
}

Event<const std::string&>& Scenes::Loaded() {
    return State().loaded;
}

Event<const std::string&>& Scenes::Unloaded() {
    return State().unloaded;
}

void Scenes::ApplyPendingLoad() {
    SceneState& state = State();
    if (!state.pending) {
        return;
    }
    if (state.pending->heldBack) {
        // Nothing is loaded ahead: progress jumps from 0 to 0.9 on the first call that finds the
        // load held back.
        state.pending->progress = HELD_PROGRESS;
        return;
    }
    // The request is taken out first, so a Load called by a handler or the builder is kept for the
    // next call.
    const std::string name = std::exchange(state.pending, std::nullopt)->name;
    Discard(state.root);
    if (!state.currentName.empty()) {
        state.unloaded.Raise(state.currentName);
    }
    Time::SetFixedDelta(Time::DEFAULT_FIXED_DELTA);
    state.currentName = name;
    // An Unloaded handler that asks for Root() gets a node with the old name, hence the renaming.
    Root().SetName(name);
    Instantiate([&] {
        Guarded([&] { state.builders.at(name)(Root()); });
        Lifecycle::PutFirst(Root());
    });
    state.loaded.Raise(name);
}

// Raises no Unloaded. The request is cleared after the nodes, so one made during their destruction
// is dropped as well; the builders stay registered.
void Scenes::Shutdown() {
    SceneState& state = State();
    Discard(state.root);
    Discard(state.persistentRoot);
    state.pending.reset();
    state.currentName.clear();
}

Node& Scenes::Ensure(std::unique_ptr<Node>& root, std::string_view name) {
    if (!root) {
        root.reset(new Node(name, nullptr));
    }
    return *root;
}

void Scenes::Discard(std::unique_ptr<Node>& root) {
    if (root) {
        root->Destroy();
        Lifecycle::Bury(std::move(root));
        Lifecycle::FreeDestroyed();
    }
}

} // namespace engine
