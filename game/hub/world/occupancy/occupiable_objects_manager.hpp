#pragma once

#include "engine/core/random.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/energy/energy_update_handler.hpp"
#include "game/hub/world/grid/i_grid_system.hpp"
#include "game/hub/world/input/input_manager.hpp"
#include "game/hub/world/occupancy/hub_object_data_base.hpp"
#include "game/hub/world/occupancy/i_occupiable_objects_manager.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"
#include "game/hub/world/occupancy/occupiable_objects_helper.hpp"

#include <algorithm>
#include <stdexcept>

namespace lumbrook::hub {

/// What the managers of toys and of other occupiable objects share: the objects and their data, their footprints on
/// the grid, a line to the battery, and handing a seat over when a merge replaces its occupant.
template <class TObjectType, class TObject, class TObjectData>
class OccupiableObjectsManager : public engine::Component,
                                 public IOccupiableObjectsManager<TObjectType, TObject, TObjectData> {
public:
    /// At most one row of data for each type.
    explicit OccupiableObjectsManager(std::vector<TObjectData> data, std::vector<TObject*> objects = {})
        : _occupiableObjects(std::move(objects)), _occupiableObjectsData(std::move(data)) {}

    virtual void OnEnableManual(InputManager& inputManager) {
        inputManager.CharDragModule().CharStageChanged.Subscribe(
            this, &OccupiableObjectsManager::ResetOccupiableObjectInteraction);
    }
    virtual void OnDisableManual(InputManager& inputManager) {
        inputManager.CharDragModule().CharStageChanged.Unsubscribe(this);
    }

    /// There is one from `Init` on.
    hub::EnergyUpdateHandler& EnergyUpdateHandler() { return *_energyUpdateHandler; }
    bool HasReachedMaxEnergy() const override { return _energyUpdateHandler->HasReachedMaxEnergy(); }

    const std::vector<TObject*>& OccupiableObjects() const { return _occupiableObjects; }
    /// There is one from `Init` on.
    const HubSoundsPackData& SoundsPack() const { return *soundsPack; }

    /// Built from the list on first use; later changes of the list are not seen. Two rows of one type are a mistake
    /// in the area's data, and throw.
    const engine::OrderedMap<TObjectType, TObjectData>& OccupiableObjectsData() const override {
        if (!_cachedObjectsData) {
            engine::OrderedMap<TObjectType, TObjectData> byType;
            for (const TObjectData& data : _occupiableObjectsData) {
                if (byType.contains(data.type)) {
                    throw std::logic_error(fmt::format("Two rows of occupiable object data are of type {}", data.type));
                }
                byType[data.type] = data;
            }
            _cachedObjectsData = std::move(byType);
        }
        return *_cachedObjectsData;
    }

    TObject* GetOccupiedObjectByChar(const InteractableCharBase& character) const override {
        const auto found = std::ranges::find_if(_occupiableObjects,
                                                [&](TObject* object) { return object->IsOccupiedByChar(character); });
        return found == _occupiableObjects.end() ? nullptr : *found;
    }

    TObject* GetRandomOccupiableObject() const override {
        return _occupiableObjects.empty() ? nullptr : engine::Random::Pick(_occupiableObjects);
    }

    /// The first object that is a `T`.
    template <class T>
    T* TryGetOccupiableObjectOfType() const {
        for (TObject* object : _occupiableObjects) {
            if (auto* match = dynamic_cast<T*>(object)) {
                return match;
            }
        }
        return nullptr;
    }

protected:
    void Init(IGridSystem& gridSystem, const EnergyAccumulationDataHolder& energyAccumulationData,
              const HubSoundsPackData& hubSoundsPack) {
        _gridSystem = &gridSystem;
        soundsPack = &hubSoundsPack;
        _energyUpdateHandler.emplace(energyAccumulationData);
        gridSystem.NewGridGenerated.Subscribe(this, &OccupiableObjectsManager::HandleNewGridGeneration);
    }

    void UpdateRestrictedArea(const TObjectData& data) {
        const bool isBig = _gridSystem->CurrentGridSize() == GridSize::Big;
        const Footprint& footprint = data.FootprintFor(isBig);
        engine::Rect area = footprint.restrictedArea;
        area.x += data.Position().x;
        area.y += data.Position().z;
        std::vector<engine::Vec2i> occupiedCells;
        InitializeRestrictedArea(area, footprint.numberOfNonWalkableRows, occupiedCells);
    }

    /// Restricts the cells whose centres lie in `area` (already placed in the world) and blocks its middle rows;
    /// `occupiedCells` gets the cells that were made non-walkable.
    void InitializeRestrictedArea(const engine::Rect& area, int numberOfNonWalkableRows,
                                  std::vector<engine::Vec2i>& occupiedCells) {
        hub::InitializeRestrictedArea(*_gridSystem, area, numberOfNonWalkableRows, occupiedCells);
    }

    /// Marks the footprints of all the data.
    void HandleNewGridGeneration() {
        for (const TObjectData& data : _occupiableObjectsData) {
            UpdateRestrictedArea(data);
        }
    }

    /// They live as long as the scene.
    std::vector<TObject*> _occupiableObjects;

private:
    void ResetOccupiableObjectInteraction(CharControllerBase& oldChar, CharControllerBase& newChar) {
        for (TObject* object : _occupiableObjects) {
            OccupiableObjectsHelper::HandOverSeat(oldChar, newChar, *object);
        }
    }

    std::vector<TObjectData> _occupiableObjectsData;
    mutable std::optional<engine::OrderedMap<TObjectType, TObjectData>> _cachedObjectsData;
    IGridSystem* _gridSystem = nullptr;
    const HubSoundsPackData* soundsPack = nullptr;
    std::optional<hub::EnergyUpdateHandler> _energyUpdateHandler;
};

} // namespace lumbrook::hub
