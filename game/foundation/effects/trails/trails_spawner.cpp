/*
 * Builds a fixed pool of trails as child nodes and launches them by index, towards either a
 * persistent interface element or a fixed point. Init has to come before a flight to the element,
 * since that path uses the camera. Both CreateTrail overloads wrap the caller's completion in
 * Arrival, which adds the impact particles. The CreateCustomTrail overloads build on them and
 * return a handle for restyling the flight.
 */
#include "game/foundation/effects/trails/trails_spawner.hpp"

#include "engine/core/log.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/foundation/utils/sorting_layers.hpp"

namespace lumbrook {

using namespace engine;

TrailsSpawner::TrailsSpawner(int count)
    : _impactParticles(AddParticles(GetNode(), "Impact", "shared/trail_impact",
                                    {.order = TRAILS_SORTING_ORDER, .playOnActivate = false})) {
    _impactParticles.SetSortingLayer(INTERFACE_SORTING_LAYER);
    for (int index = 0; index < count; ++index) {
        _trails.push_back(&GetNode().AddChild(fmt::format("Trail{}", index)).Add<Trail>());
    }
}

void TrailsSpawner::Init(Camera& camera, ui::RectTransform* persistentTarget) {
    _gameCamera = camera;
    _persistentTarget = persistentTarget;
}

Vec3 TrailsSpawner::WorldPositionOf(const ui::RectTransform& element) const {
    // With the camera at z = -10 and the element at z = 0, the result lies at z = 10.
    return Trail::GetTargetWorldPosition(element, *_gameCamera);
}

void TrailsSpawner::CreateTrail(int index, float scale, Vec3 startPosition, Seconds duration, bool checkViewportBounds,
                                Seconds delay, OnTrailSequenceComplete onComplete) {
    Trail* trail = FindOrLog(index);
    if (!trail) {
        return;
    }
    if (checkViewportBounds && !IsInView(startPosition)) {
        // This completes inside the call and bypasses Arrival, so no impact particles play.
        if (onComplete) {
            onComplete(index, _persistentTarget ? _persistentTarget->GetNode().Position() : startPosition);
        }
        return;
    }
    // The trail adds 0.03 s per index to the delay: index 5 with a delay of 0.2 s leaves after
    // 0.35 s.
    trail->Spawn(index, scale, startPosition, _persistentTarget.Get(), *_gameCamera, duration, delay,
                 Arrival(std::move(onComplete)));
}

void TrailsSpawner::CreateTrail(int index, float scale, Vec3 startPosition, Vec3 fixedTargetPosition, Seconds duration,
                                Seconds delay, OnTrailSequenceComplete onComplete) {
    if (Trail* trail = FindOrLog(index)) {
        trail->Spawn(index, scale, startPosition, fixedTargetPosition, duration, delay, Arrival(std::move(onComplete)));
    }
}

std::shared_ptr<const ITrailCustomization> TrailsSpawner::CreateCustomTrail(int index, Vec3 startPosition,
                                                                            Seconds duration, bool checkViewportBounds,
                                                                            Seconds delay) {
    // Find gives null for an index out of range, so the returned customization counts as completed
    // from the start.
    auto customization = std::make_shared<const TrailCustomization>(Find(index));
    // The caller restyles after this call returns, which matters because Spawn resets the look
    // first. If the start is out of view with the check on, the customization comes back already
    // completed.
    CreateTrail(index, 1, startPosition, duration, checkViewportBounds, delay,
                [customization](int arrived, Vec3 position) { customization->CompleteAndClear(arrived, position); });
    return customization;
}

std::shared_ptr<const INonTargetTrailCustomization>
TrailsSpawner::CreateCustomTrail(int index, const ui::RectTransform& startPoint, Vec3 endPosition, Seconds duration,
                                 Seconds delay) {
    auto customization = std::make_shared<const TrailCustomization>(Find(index));
    // The start point is worked out once, here, so the trail does not follow the element if it
    // moves before take-off.
    CreateTrail(index, 1, WorldPositionOf(startPoint), endPosition, duration, delay,
                [customization](int arrived, Vec3 position) { customization->CompleteAndClear(arrived, position); });
    return customization;
}

Trail* TrailsSpawner::FindOrLog(int index) const {
    Trail* trail = Find(index);
    if (!trail) {
        Log::Error("Failed to spawn trail with {} index. Index was out of cached trails list bounds ({})!", index,
                   TotalCount());
    }
    return trail;
}

TrailCallback TrailsSpawner::Arrival(TrailCallback onComplete) {
    return [this, onComplete = std::move(onComplete)](int arrived, Vec3 position) {
        if (onComplete) {
            onComplete(arrived, position);
        }
        // One particle system serves all the trails, so it is moved to each arrival before it
        // plays.
        _impactParticles.GetNode().SetPosition(position);
        _impactParticles.Play();
    };
}

Trail* TrailsSpawner::Find(int index) const {
    return index >= 0 && index < TotalCount() ? _trails[static_cast<std::size_t>(index)] : nullptr;
}

bool TrailsSpawner::IsInView(Vec3 point) const {
    const Vec3 viewport = _gameCamera->WorldToViewport(point);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

} // namespace lumbrook
