#include "engine/render/draw_order.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>
#include <bit>
#include <tuple>
#include <typeinfo>

namespace engine {
namespace {

/// Depths this close count as equal, so that rounding cannot make art in one tilted plane flicker.
constexpr float DEPTH_TOLERANCE = 0.0002f;

struct Entry {
    const Sortable* sortable;
    /// None for a sorting group.
    Renderer* renderer;
    const Sortable* group = nullptr;
    float depth = 0;
    std::size_t age = 0;
    int layer = sortable->SortingLayer();
    int order = sortable->SortingOrder();

    auto Rank() const { return std::tuple(group, layer, order); }
};

/// What a node does to the renderers on and beneath it.
struct Owner {
    const Node* node = nullptr;
    const Sortable* group = nullptr;
    const Renderer* canvas = nullptr;
};

/// Owners by node. It is refilled for every view, so it is one flat table that keeps its memory.
class Owners {
public:
    void Reset(std::size_t most) { _slots.assign(std::bit_ceil(most + 1), {}); }
    Owner& Add(const Node& node) {
        Owner& owner = Find(node);
        owner.node = &node;
        return owner;
    }
    /// An empty one for a node that owns nothing.
    Owner& Find(const Node& node) {
        const std::size_t mask = _slots.size() - 1;
        std::size_t slot = reinterpret_cast<std::uintptr_t>(&node) / alignof(std::max_align_t) & mask;
        while (_slots[slot].node && _slots[slot].node != &node) {
            slot = (slot + 1) & mask;
        }
        return _slots[slot];
    }

private:
    std::vector<Owner> _slots;
};

/// Returns false for an entry that a canvas draws.
bool FindGroup(Entry& entry, Owners& owners) {
    for (const Node* node = &entry.sortable->GetNode(); node; node = node->Parent()) {
        const Owner& owner = owners.Find(*node);
        if (owner.canvas && owner.canvas != entry.sortable && !(entry.renderer && entry.renderer->IsSortedAlone())) {
            return false;
        }
        // A group answers only to groups above its own node.
        if (!entry.group && (entry.renderer || node != &entry.sortable->GetNode())) {
            entry.group = owner.group;
        }
    }
    return true;
}

/// The shown sorting groups, and the shown renderers of the overlay or of the world, less those that a canvas draws.
std::vector<Entry>& Gather(bool overlay) {
    static std::vector<Entry> entries;
    static Owners owners;
    entries.clear();
    owners.Reset(Sortable::All().size());
    for (Sortable* sortable : Sortable::All()) {
        if (!sortable->GetNode().IsActiveInScene()) {
            continue;
        }
        Renderer* renderer = AsRenderer(*sortable);
        if (renderer && renderer->DrawsDescendants()) {
            owners.Add(renderer->GetNode()).canvas = renderer;
        }
        if (!sortable->IsActiveAndEnabled() || (renderer && renderer->IsOverlay() != overlay)) {
            continue;
        }
        if (!renderer) {
            owners.Add(sortable->GetNode()).group = sortable;
        }
        entries.push_back({.sortable = sortable, .renderer = renderer, .age = entries.size()});
    }
    auto kept = entries.begin();
    for (Entry& entry : entries) {
        if (FindGroup(entry, owners)) {
            *kept++ = entry;
        }
    }
    entries.erase(kept, entries.end());
    return entries;
}

void Sort(std::vector<Entry>& entries) {
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.Rank(), -entry.depth); });
    const auto isStep = [](const Entry& a, const Entry& b) {
        return a.Rank() != b.Rank() || a.depth - b.depth > DEPTH_TOLERANCE;
    };
    for (auto first = entries.begin(); first != entries.end();) {
        const auto step = std::adjacent_find(first, entries.end(), isStep);
        const auto last = step == entries.end() ? step : std::next(step);
        std::ranges::sort(first, last, {}, &Entry::age);
        first = last;
    }
}

void AppendMembers(std::vector<Renderer*>& order, const std::vector<Entry>& sorted, const Sortable* group) {
    for (const Entry& entry : std::ranges::equal_range(sorted, group, {}, &Entry::group)) {
        if (entry.renderer) {
            order.push_back(entry.renderer);
        } else {
            AppendMembers(order, sorted, entry.sortable);
        }
    }
}

const std::vector<Renderer*>& Flatten(std::vector<Entry>& entries) {
    static std::vector<Renderer*> order;
    order.clear();
    Sort(entries);
    AppendMembers(order, entries, nullptr);
    return order;
}

} // namespace

Renderer* AsRenderer(Sortable& sortable) {
    // There are only these two kinds, and this is asked thousands of times a frame: a dynamic cast is too slow.
    return typeid(sortable) == typeid(SortingGroup) ? nullptr : static_cast<Renderer*>(&sortable);
}

const std::vector<Renderer*>& DrawOrderOf(const Camera& camera) {
    const Mat4 worldToClip = camera.WorldToClip();
    std::vector<Entry>& entries = Gather(false);
    std::erase_if(entries,
                  [&](const Entry& entry) { return entry.renderer && !entry.renderer->IsInView(worldToClip); });
    const Vec3 forward = camera.GetNode().Rotation() * Vec3(0, 0, 1);
    for (Entry& entry : entries) {
        const float depth = glm::dot(entry.sortable->GetNode().Position(), forward);
        entry.depth = std::isfinite(depth) ? depth : 0;
    }
    return Flatten(entries);
}

const std::vector<Renderer*>& OverlayDrawOrder() {
    return Flatten(Gather(true));
}

} // namespace engine
