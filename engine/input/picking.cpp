/*
 * Answers ray and ball queries by walking the whole collider registry, and drives the triggers'
 * contact updates. Each query filters by layer and active state first, and only then has the
 * collider build its volume. Results go into the caller's buffer, so its size limits how many are
 * found.
 */
#include "engine/input/picking.hpp"

#include "engine/input/volume.hpp"

#include <algorithm>

namespace engine {
namespace {

bool IsFoundOn(const Collider& collider, LayerMask layers) {
    return (MaskOf(collider.Layer()) & layers) != 0 && collider.IsActiveAndEnabled();
}

} // namespace

std::optional<RayHit> Picking::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    RayHit hit;
    // The call fills `hit` before the condition is decided, so the copy is made from the finished
    // result.
    return RaycastAll(ray, {&hit, 1}, maxDistance, layers).empty() ? std::nullopt : std::optional(hit);
}

std::span<RayHit> Picking::RaycastAll(const Ray& ray, std::span<RayHit> buffer, float maxDistance, LayerMask layers) {
    std::span<RayHit> hits = buffer.first(0);
    for (Collider* collider : Collider::All()) {
        const auto distance = IsFoundOn(*collider, layers) ? collider->WorldVolume().Intersect(ray) : std::nullopt;
        if (!distance || *distance > maxDistance) {
            continue;
        }
        // On equal distances the new hit goes after the earlier ones, so the older collider wins.
        // With room for two and hits at 1 and 4, a hit at 3 gets rank 1 and pushes out the 4; one
        // at 5 gets rank 2 and is dropped.
        const auto rank = std::ranges::upper_bound(hits, *distance, {}, &RayHit::distance) - hits.begin();
        if (rank < std::ssize(buffer)) {
            hits = buffer.first(std::min(hits.size() + 1, buffer.size()));
            std::shift_right(hits.begin() + rank, hits.end(), 1);
            *(hits.begin() + rank) = {collider, *distance, ray.PointAt(*distance)};
        }
    }
    return hits;
}

std::span<Collider*> Picking::OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask layers) {
    const Volume ball{.center = center, .skin = radius};
    std::size_t count = 0;
    for (Collider* collider : Collider::All()) {
        // Colliders come in registry order, not by distance, and a full buffer ends the costlier
        // tests.
        if (count < buffer.size() && IsFoundOn(*collider, layers) && collider->WorldVolume().Touches(ball)) {
            buffer[count++] = collider;
        }
    }
    return buffer.first(count);
}

void Picking::UpdateTriggers() {
    // By index: a listener may make new colliders, while destroyed ones last until the frame's end.
    for (std::size_t i = 0; i < Collider::All().size(); ++i) {
        Collider& collider = *Collider::All()[i];
        // Without listeners a trigger's contacts stay as they were, so the first update after
        // subscribing reports the change since the last one made.
        if (collider.IsTrigger() &&
            (collider.TriggerEntered.HasSubscribers() || collider.TriggerExited.HasSubscribers())) {
            collider.UpdateContacts();
        }
    }
}

} // namespace engine
