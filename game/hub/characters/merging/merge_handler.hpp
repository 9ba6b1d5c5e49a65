/*
 * Declares the handler that carries a drag through its hints and, on a drop, its merge. The two
 * halves are independent: MergePombles is given its pair by the caller and relies on nothing noted
 * during the overlaps. The handler keeps no drag state of its own; the hint sound lives in the
 * manager.
 */
#pragma once

#include "game/foundation/sound/customizable_sound.hpp"
#include "game/hub/characters/pombles_manager.hpp"

namespace lumbrook::hub {

class PombleSpawner;
class Population;

/// Moves the dragged character, shows it its possible partners, and merges it with the one that it is dropped on.
class MergeHandler final : public engine::Tracked {
public:
    using Completion = std::function<void(MergeResult)>;

    // Stores references, so all five arguments must outlive the handler.
    MergeHandler(PomblesManager& manager, const PomblesManager::Services& services, const MatchSchemeData& matchScheme,
                 Population& population, PombleSpawner& spawner)
        : _manager(manager), _services(services), _matchScheme(matchScheme), _population(population),
          _spawner(spawner) {}

    // True means that the merge has begun; its outcome comes through onComplete, which is not
    // called after a false return. onAdultSpawned is used just when blobs merge.
    bool MergePombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                      CharStageChangeCallback onAdultSpawned, Completion onComplete);

    void OnPombleDragStart(CharControllerBase& dragged);
    void OnDrag(CharControllerBase& dragged, engine::Vec2 screenPosition);
    void OnPombleDragStop(CharControllerBase& dragged);
    void OnCharOverlapWithCharStart(CharControllerBase& dragged, CharControllerBase& overlapped);
    void OnCharOverlapWithCharEnd(CharControllerBase& dragged, CharControllerBase& overlapped);

private:
    void ShowPartnersOf(const CharControllerBase& dragged);
    void StopMergeHintSound();

    /// Calls back when the dragged character has reached the other; the callback releases it.
    void FlyInto(CharControllerBase& dragged, CharControllerBase& overlapped, std::function<void()> onArrived);
    void MergeBlobs(CharControllerBase& dragged, CharControllerBase& overlapped, CharStageChangeCallback onAdultSpawned,
                    Completion onComplete);
    // Refuses before FlyInto, so a false return leaves both characters unheld and where they were.
    bool TryMergeAdults(CharControllerBase& dragged, CharControllerBase& overlapped, Completion onComplete);
    engine::Vec3 BirthplaceBeside(const CharControllerBase& parent) const;

    PomblesManager& _manager;
    const PomblesManager::Services& _services;
    const MatchSchemeData& _matchScheme;
    Population& _population;
    PombleSpawner& _spawner;
};

} // namespace lumbrook::hub
