#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/lifecycle.hpp"

namespace engine {

/// What stays the same when a node gets another parent.
enum class Keep { World, Local };

/// A named place in a scene's tree. It owns its children and its components.
class Node final : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    /// The names from below the scene's root down to this node, joined by "/".
    std::string Path() const;

    // The tree.
    Node& AddChild(std::string_view name, Vec3 localPosition = {0, 0, 0});
    /// None for a scene's root.
    Node* Parent() const { return _parent; }
    void SetParent(Node& parent, Keep keep = Keep::World);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    /// A copy, so the tree may change while it is walked.
    std::vector<Node*> Children() const;
    /// The descendant at a path such as "Panel/Close", or none.
    Node* Find(std::string_view path) const;
    /// The first descendant of this name at any depth, or none.
    Node* FindDeep(std::string_view name) const;
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Moves the node out of its scene, so that it survives scene loads.
    void MakePersistent();
    /// A hidden node and its subtree are left out of what tools list and look up by name. It works as usual.
    void SetHidden(bool hidden) { _hidden = hidden; }
    bool IsHidden() const { return _hidden; }

    // Activity and life.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInScene() const { return _activeInScene; }
    /// Runs the hooks before it returns; they may change activity again.
    void SetActive(bool active);
    /// Deactivates the subtree, runs its destruction hooks and takes it out of the tree. Handles to it read as none
    /// from then on, but plain pointers stay usable until the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _destroyed; }

    // Components.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component that is a `T` (which may be an interface), or none.
    template <class T>
    T* Get() const;
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// Looks at this node, then upwards.
    template <class T>
    T* GetInParents() const;
    /// Looks at this node, then depth first; inactive nodes count too.
    template <class T>
    T* GetInChildren() const;
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // Placement relative to the parent.
    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    /// As last set, not wrapped to one turn.
    Vec3 LocalEuler() const { return _euler; }
    void SetLocalEuler(Vec3 degrees);
    /// The turn about z, counter-clockwise.
    float LocalAngle() const { return _euler.z; }
    void SetLocalAngle(float degrees) { SetLocalEuler({_euler.x, _euler.y, degrees}); }
    Quat LocalRotation() const { return FromEuler(_euler); }
    void SetLocalRotation(Quat rotation) { SetLocalEuler(ToEuler(rotation)); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // Placement in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales up the tree; exact unless a turned node is scaled unevenly from above.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    /// An axis scaled to nothing gives 0.
    Vec3 WorldToLocal(Vec3 point) const;
    const Mat4& WorldMatrix() const {
        if (_worldIsStale) {
            RefreshWorld();
        }
        return _world;
    }
    /// Changes whenever the world placement may have, for those who cache what follows from it.
    std::uint32_t PlacementVersion() const {
        WorldMatrix();
        return _placementVersion;
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class Scenes;

    template <class T>
    static constexpr char TYPE_TAG = 0;

    explicit Node(std::string_view name, Node* parent);

    void Attach(Component* component, const void* type, FrameHooks hooks);
    std::unique_ptr<Node> LeaveParent();
    void CollectComponents(std::vector<Component*>& found) const;
    void NotifyChildrenChanged();
    void RefreshActivity();
    void RefreshActivityFlags(std::vector<Component*>& affected);
    void MarkDestroyed();
    void ExpireTree();
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string _name;
    Node* _parent;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0, 0, 0};
    Vec3 _euler{0, 0, 0};
    Vec3 _scale{1, 1, 1};
    glm::mat3 _basis{1};
    mutable Mat4 _world{1};
    mutable std::uint32_t _placementVersion = 0;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInScene;
    bool _destroyed = false;
    bool _hidden = false;
};

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    const HookBatch batch;
    Lifecycle::SetNodeUnderConstruction(this);
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, &TYPE_TAG<T>, FrameHooksOf<T>());
    return *component;
}

template <class T>
T* Node::Get() const {
    for (const std::unique_ptr<Component>& component : _components) {
        if constexpr (std::is_final_v<T>) {
            if (component->_type == &TYPE_TAG<std::remove_const_t<T>>) {
                return static_cast<T*>(component.get());
            }
        } else if (T* found = dynamic_cast<T*>(component.get())) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* Node::GetInParents() const {
    T* found = Get<T>();
    return found || !_parent ? found : _parent->GetInParents<T>();
}

template <class T>
T* Node::GetInChildren() const {
    T* found = Get<T>();
    for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
        found = (*child)->GetInChildren<T>();
    }
    return found;
}

template <class T>
std::vector<T*> Node::GetAllInChildren() const {
    std::vector<Component*> all;
    CollectComponents(all);
    std::vector<T*> found;
    for (Component* component : all) {
        if (T* match = dynamic_cast<T*>(component)) {
            found.push_back(match);
        }
    }
    return found;
}

} // namespace engine
