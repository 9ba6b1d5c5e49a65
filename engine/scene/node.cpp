/*
 * Implements the scene tree: ownership, activity, destruction and placement. Changes to activity
 * or life first set the flags of the whole subtree and then run hooks from a collected list,
 * because hooks may alter the tree. Removed nodes go to Lifecycle::Bury, so raw pointers held by
 * such a list stay valid while it is walked. World matrices are worked out on demand: a change
 * marks the subtree stale, and the next read refreshes the node after its ancestors.
 */
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/scenes.hpp"

namespace engine {
namespace {

// Works axis by axis: (6, 4, 2) by (2, 0, 1) with fallback (1, 1, 1) gives (3, 1, 2).
Vec3 DivideOr(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = divisor[axis] == 0 ? fallback[axis] : value[axis] / divisor[axis];
    }
    return value;
}

} // namespace

Node::Node(std::string_view name, Node* parent)
    : _name(name), _parent(parent), _activeInScene(!parent || parent->_activeInScene) {}

Node::~Node() {
    // Components go in reverse order, and before the children that they may point at.
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

std::string Node::Path() const {
    return _parent && _parent->_parent ? _parent->Path() + '/' + _name : _name;
}

Node& Node::AddChild(std::string_view name, Vec3 localPosition) {
    Node& child = *_children.emplace_back(new Node(name, this));
    child._position = localPosition;
    // Components added to a child of a destroyed node are then marked destroyed too, so their
    // OnCreate never runs.
    child._destroyed = _destroyed;
    NotifyChildrenChanged();
    return child;
}

void Node::SetParent(Node& parent, Keep keep) {
    if (&parent == _parent || _destroyed) {
        return;
    }
    if (!_parent || parent.IsInside(*this)) {
        throw std::logic_error("The node '" + Path() + "' cannot become a child of '" + parent.Path() + "'");
    }
    if (parent._destroyed) {
        Destroy();
        return;
    }
    // Read before the move, as all three are worked out through `_parent`.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Node& oldParent = *_parent;
    parent._children.push_back(LeaveParent());
    _parent = &parent;
    MarkWorldStale();
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 6 under a parent scaled by 2 becomes 3; where the parent's scale is 0,
        // the old local scale stays.
        SetLocalScale(DivideOr(scale, parent.WorldScale(), _scale));
    }
    std::vector<Component*> moved;
    CollectComponents(moved);
    for (Component* component : moved) {
        component->OnParentChanged();
    }
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
    RefreshActivity();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children(_children.size());
    std::ranges::transform(_children, children.begin(), &std::unique_ptr<Node>::get);
    return children;
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        // Only the first child of that name is searched further, even if a later namesake holds
        // the rest of the path.
        if (child->_name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : _children) {
        if (Node* found = child->_name == name ? child.get() : child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent || _destroyed) {
        return;
    }
    std::unique_ptr<Node> self = LeaveParent();
    auto& siblings = _parent->_children;
    // The index counts places without the node itself: moving A of A, B, C to 1 gives B, A, C.
    // SetAsLastSibling passes 3 here, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(_parent ? _parent->ChildCount() : 0);
}

void Node::MakePersistent() {
    SetParent(Scenes::PersistentRoot());
}

void Node::SetActive(bool active) {
    if (active == _activeSelf) {
        return;
    }
    _activeSelf = active;
    RefreshActivity();
    if (_parent) {
        _parent->NotifyChildrenChanged();
    }
}

void Node::Destroy() {
    if (_destroyed) {
        return;
    }
    // Marked before any hook runs, so a Destroy called from one on this subtree returns at once.
    MarkDestroyed();
    RefreshActivity();
    // Collected after the deactivation hooks, so that components they added are included.
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* component : components) {
        // Destroyed from inside a deactivation, a component may not have had its own yet.
        component->SyncHooks();
        component->RunDestroyHook();
    }
    // Handles expire only after all destruction hooks, which may still follow them.
    ExpireTree();
    if (_parent) {
        Lifecycle::Bury(LeaveParent());
        _parent->NotifyChildrenChanged();
    }
}

void Node::DestroyChildren() {
    for (Node* child : Children()) {
        child->Destroy();
    }
}

void Node::SetLocalPosition(Vec3 position) {
    // An equal value leaves the matrices and PlacementVersion alone.
    if (position != _position) {
        _position = position;
        MarkWorldStale();
    }
}

void Node::SetLocalEuler(Vec3 degrees) {
    if (degrees != _euler) {
        _euler = degrees;
        // `_basis` caches the rotation of `_euler` for RefreshWorld and WorldToLocal, so the two
        // must change together.
        _basis = glm::mat3_cast(FromEuler(degrees));
        MarkWorldStale();
    }
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale != _scale) {
        _scale = scale;
        MarkWorldStale();
    }
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->WorldToLocal(position) : position);
}

Quat Node::Rotation() const {
    const Quat above = _parent ? _parent->Rotation() : Quat(1, 0, 0, 0);
    return _euler == Vec3(0) ? above : above * LocalRotation();
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Vec3 Node::WorldToLocal(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    // Multiplying with the vector on the left applies the transpose, which for a rotation is the
    // inverse. At x = 10 with scale 2 and no turn, the point 14 becomes 2.
    return DivideOr((inParent - _position) * _basis, _scale, Vec3(0));
}

void Node::Attach(Component* component, const void* type, FrameHooks hooks) {
    component->_type = type;
    _components.emplace_back(component);
    Lifecycle::Register(*component, hooks);
    if (_destroyed) {
        component->_destroyed = true;
        component->Expire();
    }
    // The count leaves out the new component and any that a hook adds, which send their own
    // notice.
    for (std::size_t i = 0, earlier = _components.size() - 1; i < earlier; ++i) {
        _components[i]->OnComponentAdded();
    }
}

// Needs a parent, and leaves `_parent` as it was, so callers can still reach the old one. The
// result is the sole owner: dropping it deletes the node.
std::unique_ptr<Node> Node::LeaveParent() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Node::CollectComponents(std::vector<Component*>& found) const {
    for (const auto& component : _components) {
        found.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->CollectComponents(found);
    }
}

void Node::NotifyChildrenChanged() {
    // The size and the flag are read each turn, as a hook may add or remove components or destroy
    // the node.
    for (std::size_t i = 0; i < _components.size() && !_destroyed; ++i) {
        _components[i]->OnChildrenChanged();
    }
}

void Node::RefreshActivity() {
    // All flags change before any hook runs, and each hook acts on the state that it then finds.
    std::vector<Component*> affected;
    RefreshActivityFlags(affected);
    for (Component* component : affected) {
        component->SyncHooks();
    }
}

void Node::RefreshActivityFlags(std::vector<Component*>& affected) {
    const bool active = _activeSelf && !_destroyed && (!_parent || _parent->_activeInScene);
    // If this flag stays the same, so do those below it, and the subtree is skipped.
    if (std::exchange(_activeInScene, active) == active) {
        return;
    }
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->RefreshActivityFlags(affected);
    }
}

void Node::MarkDestroyed() {
    _destroyed = true;
    for (const auto& child : _children) {
        child->MarkDestroyed();
    }
}

void Node::ExpireTree() {
    Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

void Node::MarkWorldStale() {
    // Below a stale node everything is stale already.
    if (!std::exchange(_worldIsStale, true)) {
        for (const auto& child : _children) {
            child->MarkWorldStale();
        }
    }
}

void Node::RefreshWorld() const {
    // The columns scale first, then turn, then move.
    const Mat4 local(Vec4(_basis[0] * _scale.x, 0), Vec4(_basis[1] * _scale.y, 0), Vec4(_basis[2] * _scale.z, 0),
                     Vec4(_position, 1));
    // The parent is refreshed first, which keeps the rule that a fresh node has no stale ancestor.
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _worldIsStale = false;
    ++_placementVersion;
}

} // namespace engine
