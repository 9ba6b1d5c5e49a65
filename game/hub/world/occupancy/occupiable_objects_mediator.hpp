#pragma once

#include "engine/core/ref.hpp"
#include "game/hub/toys/toys_manager.hpp"
#include "game/hub/world/occupancy/hub_objects_manager.hpp"

namespace lumbrook::hub {

/// Lets characters and tutorials use occupiable objects without knowing whether a toy or another object is meant.
class OccupiableObjectsMediator : public engine::Tracked {
public:
    using IToysQueries = IOccupiableObjectsManager<ToyType, ToyBase, ToyData>;
    using IHubObjectsQueries = IOccupiableObjectsManager<OccupiableObjectType, OccupiableObject, OccupiableObjectData>;

    OccupiableObjectsMediator(ToysManager& toysManager, HubObjectsManager& hubObjectsManager)
        : _toysManager(toysManager), _hubObjectsManager(hubObjectsManager), _toys(toysManager),
          _hubObjects(hubObjectsManager) {}

    bool HasReachMaxBatteryEnergy() const;
    /// The gift boxes that have not been opened yet.
    decltype(auto) GiftBoxes() const { return _toysManager.Gifts(); }

    OccupiableObject* GetOccupiedObjectByChar(const CharControllerBase& character) const;
    ToyBase* TryGetOccupiableToyByChar(const CharControllerBase& character) const;
    /// A toy or another object at even odds; none when the chosen family is empty.
    OccupiableObject* GetRandomOccupiableObject() const;

    void BeginOccupiableObjectInteraction(CharControllerBase& character, OccupiableObject& object);
    void EndOccupiableObjectInteraction(CharControllerBase& character, bool immediately);

    template <class T>
    T* TryGetOccupiableObjectOfType() const {
        return _hubObjectsManager.TryGetOccupiableObjectOfType<T>();
    }
    template <class T>
    T* TryGetOccupiableToyOfType() const {
        return _toysManager.TryGetToyOfType<T>();
    }

private:
    ToysManager& _toysManager;
    HubObjectsManager& _hubObjectsManager;
    // The questions that both families answer alike.
    const IToysQueries& _toys;
    const IHubObjectsQueries& _hubObjects;
};

} // namespace lumbrook::hub
