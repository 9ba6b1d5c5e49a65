#include "engine/render/draw_order.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/node.hpp"

#include <algorithm>
#include <tuple>
#include <unordered_map>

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

    auto Rank() const { return std::tuple(group, sortable->SortingLayer(), sortable->SortingOrder()); }
};

/// What a node does to the renderers on and beneath it.
struct Owner {
    const Sortable* group = nullptr;
    const Renderer* canvas = nullptr;
};

using Owners = std::unordered_map<const Node*, Owner>;

/// Returns false for an entry that a canvas draws.
bool FindGroup(Entry& entry, const Owners& owners) {
    const bool standsAlone = entry.renderer && entry.renderer->IsSortedAlone();
    for (const Node* node = &entry.sortable->GetNode(); node; node = node->Parent()) {
        const auto found = owners.find(node);
        if (found == owners.end()) {
            continue;
        }
        const Owner& owner = found->second;
        if (owner.canvas && owner.canvas != entry.sortable && !standsAlone) {
            return false;
        }
        // A group answers only to groups above its own node.
        if (!entry.group && (entry.renderer || node != &entry.sortable->GetNode())) {
            entry.group = owner.group;
        }
    }
    return true;
}

/// The shown sorting groups, and the shown renderers that `accepts` takes, less those that a canvas draws.
template <class Accepts>
std::vector<Entry> Gather(Accepts accepts) {
    std::vector<Entry> candidates;
    Owners owners;
    for (Sortable* sortable : Sortable::All()) {
        if (!sortable->GetNode().IsActiveInScene()) {
            continue;
        }
        auto* renderer = dynamic_cast<Renderer*>(sortable);
        if (renderer && renderer->DrawsDescendants()) {
            owners[&renderer->GetNode()].canvas = renderer;
        }
        if (!sortable->IsActiveAndEnabled()) {
            continue;
        }
        if (!renderer) {
            owners[&sortable->GetNode()].group = sortable;
        }
        candidates.push_back({.sortable = sortable, .renderer = renderer, .age = candidates.size()});
    }
    std::vector<Entry> entries;
    for (Entry& entry : candidates) {
        if (FindGroup(entry, owners) && (!entry.renderer || accepts(*entry.renderer))) {
            entries.push_back(entry);
        }
    }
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

std::vector<Renderer*> Flatten(std::vector<Entry> entries) {
    Sort(entries);
    std::vector<Renderer*> order;
    AppendMembers(order, entries, nullptr);
    return order;
}

} // namespace

std::vector<Renderer*> DrawOrderOf(const Camera& camera) {
    const Mat4 worldToClip = camera.WorldToClip();
    std::vector<Entry> entries =
        Gather([&](const Renderer& renderer) { return !renderer.IsOverlay() && renderer.IsInView(worldToClip); });
    const Vec3 forward = camera.GetNode().Rotation() * Vec3(0, 0, 1);
    for (Entry& entry : entries) {
        const float depth = glm::dot(entry.sortable->GetNode().Position(), forward);
        entry.depth = std::isfinite(depth) ? depth : 0;
    }
    return Flatten(std::move(entries));
}

std::vector<Renderer*> OverlayDrawOrder() {
    return Flatten(Gather([](const Renderer& renderer) { return renderer.IsOverlay(); }));
}

} // namespace engine
