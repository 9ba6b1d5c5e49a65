#pragma once

#include "game/foundation/shared/merge_progress_data_manager.hpp"
#include "game/hub/characters/pombles_manager.hpp"

namespace lumbrook::hub {

class Population;

/// Brings new characters into the world with a fanfare, saves them, and pays out the progress and energy they earn.
class PombleSpawner final : public engine::Tracked {
public:
    PombleSpawner(const PomblesManager::Services& services, Population& population)
        : _services(services), _population(population), _energyUpdateHandler(services.energyAccumulationData) {}

    BlobCharController& Hatch(PombleType type, engine::Vec3 position);
    BlobCharController& SpawnNewCharBlob(PombleType type, engine::Vec3 position);
    CharController& SpawnNewAdult(PombleType type, engine::Vec3 position);
    /// Saves how far a kind has come, and sends its energy from `position` to the battery.
    void RecordProgress(PombleProgress reached, engine::Vec3 position);
    void UpdateAllCollectedFlag();

    bool IsAllAdultsUnlocked() const { return _isAllAdultsUnlocked; }
    void SetAllAdultsUnlocked(bool isUnlocked) { _isAllAdultsUnlocked = isUnlocked; }
    hub::EnergyUpdateHandler& EnergyUpdateHandler() { return _energyUpdateHandler; }

    void SpawnEnergyTrail(PombleType type, engine::Vec3 start);
    void AccumulateEnergy(PombleType type) const;

private:
    void PopUp(CharControllerBase& character, float startScale, engine::Seconds duration);

    const PomblesManager::Services& _services;
    Population& _population;
    hub::EnergyUpdateHandler _energyUpdateHandler;
    bool _isAllAdultsUnlocked = false;
};

} // namespace lumbrook::hub
