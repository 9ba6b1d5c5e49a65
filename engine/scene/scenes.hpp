#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/scene/node.hpp"

namespace engine {

/// The one loaded scene, and the nodes that persist beside it.
class Scenes {
public:
    /// Composes a scene below its root. Hooks run after it returns, those of the root node's own components first, so
    /// that is where a scene's composition root belongs.
    using Builder = std::function<void(Node& root)>;

    /// Where a background load stands while its activation is held back.
    static constexpr float HELD_PROGRESS = 0.9F;

    static void Register(std::string_view name, Builder builder);
    /// Replaces the scene at the end of the frame. An unknown name is logged and ignored.
    static void Load(std::string_view name);
    /// Like `Load`, but the scene is only replaced once `AllowActivation` has been called.
    static void LoadHeldBack(std::string_view name);
    static void AllowActivation();
    /// Of the load under way, from 0 to `HELD_PROGRESS`; 1 when there is none.
    static float LoadProgress();

    static const std::string& CurrentName();
    /// The loaded scene's root; before the first load, that of an empty scene.
    static Node& Root();
    static Node& PersistentRoot();

    /// Raised with the scene's name after its creation hooks and before its first runs.
    static Event<const std::string&>& Loaded();
    /// Raised with the scene's name after its destruction hooks.
    static Event<const std::string&>& Unloaded();

    // The frame loop's side.
    static void ApplyPendingLoad();
    /// Destroys the scene and the persistent nodes.
    static void Shutdown();

private:
    static Node& Ensure(std::unique_ptr<Node>& root, std::string_view name);
    static void Discard(std::unique_ptr<Node>& root);
};

} // namespace engine
