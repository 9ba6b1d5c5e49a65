#pragma once

#include "engine/core/pool.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/pombles_manager.hpp"
#include "game/hub/characters/population/character_threshold_controller.hpp"

namespace lumbrook::hub {

/// The character objects of an area. It keeps as many alive as the device can afford, and the rest in the stash, from
/// which they return out of sight when there is room. It changes nothing that is saved.
class Population final : public engine::Tracked {
public:
    Population(const PomblesManager::Definition& definition, const PomblesManager::Services& services,
               PomblesManager& pomblesManager);

    /// With the live list, after a character has joined it or left it.
    engine::Event<const PombleList&> ActivePomblesChanged;

    const PombleList& Live() const { return _manager.activePombles; }
    bool IsLive(const CharControllerBase& character) const;
    int PomblesCount() const { return LiveCount() + static_cast<int>(_manager.stashedPombles.size()); }
    int LiveCount() const { return static_cast<int>(_manager.activePombles.size()); }

    /// An empty stash and new pools, each time the manager is enabled.
    void CreatePools();
    /// Brings the saved characters to life; `onAdultsSpawned` runs between the adults and the blobs.
    void SpawnSaved(const std::function<void()>& onAdultsSpawned);
    CharController& SpawnAdult(PombleType type, engine::Vec3 position);
    /// It sets off at once, and so does whoever stands in its place.
    BlobCharController& SpawnCharBlob(PombleType type, engine::Vec3 position, bool isTinted);
    /// Does nothing for one that is not live.
    void Release(CharControllerBase& character);
    void UpdateGridSize();

    /// Chooses the surplus; each of them is stashed as soon as it is out of sight.
    void TryStashInvisiblePombles();
    void ReturnPombleFromStash();
    /// A held character is in the middle of a merge, and is not stashed.
    void Hold(const CharControllerBase& character) { _held.push_back(&character); }
    void LetGo(const CharControllerBase& character) { std::erase(_held, &character); }
    bool IsHeld(const CharControllerBase& character) const;

private:
    void Spawn(StashedPombleData kind, engine::Vec3 position, bool isTinted);
    void BringToLife(CharControllerBase& character, PombleType type, engine::Vec3 position, std::string_view name);
    engine::Vec3 FindSpawnPosition() const;

public:
    bool TryStashPomble(CharControllerBase* character);

private:
    int RatingOf(PombleType type) const;
    static CharacterThresholdInfo GetSameCharacterLimit(int characterCount);

    template <class T>
    engine::Pool<T> PoolOf(std::function<T&(engine::Node&)> build, engine::Node& container);
    template <class T>
    T& OnCreatePooled(T& character);
    void OnTakeFromPool(CharControllerBase& character);
    void OnReleaseToPool(CharControllerBase& character);
    /// One released while its pool is full.
    void OnDestroyPooled(CharControllerBase& character);
    void FaceCamera(CharControllerBase& character) const;

    const PomblesManager::Definition& _definition;
    const PomblesManager::Services& _services;
    PomblesManager& _manager;
    std::vector<const CharControllerBase*> _held;
};

} // namespace lumbrook::hub
