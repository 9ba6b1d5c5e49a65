#pragma once

#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/decorations/decoration.hpp"
#include "game/hub/world/root/hub_resources_loader.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <deque>
#include <string>

namespace lumbrook {
class IEffectsManager;
class IMergeProgressData;
} // namespace lumbrook

namespace lumbrook::hub {

struct DecorationItemData {
    engine::Vec3 position{0};
    /// A negative x mirrors it.
    engine::Vec3 scale{1};
};

/// One kind of decoration of an area, and where its copies stand.
struct DecorationData {
    /// Only for people reading the data.
    std::string name;
    DecorationType type = DecorationType::Flags;
    /// Under the hub's decoration resources.
    std::string prefabName;
    std::vector<DecorationItemData> placementsInHub;

    DecorationType Type() const { return type; }
    const std::string& PrefabName() const { return prefabName; }
    /// One copy for each.
    const std::vector<DecorationItemData>& PlacementsInHub() const { return placementsInHub; }
};

/// An area's decorations, in the order in which they are put up.
struct DecorationsDataHolder {
    std::vector<DecorationData> decorationsData;

    const std::vector<DecorationData>& DecorationsData() const { return decorationsData; }
};

/// Puts up the decorations that the area's adults have earned, one popping up after another.
class RoomDecorationsManager final : public engine::Component, public IDecorationSpawner {
public:
    /// They face the camera, as everything that stands does.
    static constexpr engine::Vec3 DECORATION_ROTATION = stage::STANDING_EULER;
    static constexpr float DECORATION_SPAWN_SOUND_VOLUME = 0.35F;

    explicit RoomDecorationsManager(DecorationsDataHolder dataHolder) : _dataHolder(std::move(dataHolder)) {}

    void Init(const IMergeProgressData& progressData, IEffectsManager& fxManager,
              const HubSoundsPackData& hubSoundsPack);
    /// Adds the kinds that are unlocked and not there yet.
    void SpawnDecorations(bool isSequenceShown);
    /// Throws for a name that no decoration has.
    Decoration& SpawnDecoration(std::string_view prefabName, engine::Vec3 position, bool isSequenceShown) override;

private:
    bool IsDecorationUnlocked(DecorationType type) const;
    bool IsAbleToSpawnDecoration(const DecorationData& data) const;
    Decoration& Place(const DecorationTemplate& decoration, std::string_view prefabName, engine::Vec3 position,
                      bool isSequenceShown);
    void PlaySpawnedDecorationSequence();
    engine::Routine ShowPendingDecorations();

    DecorationsDataHolder _dataHolder;
    /// The kinds placed so far.
    std::vector<DecorationData> spawnedDecorationsData;
    const IMergeProgressData* _progressData = nullptr;
    IEffectsManager* _fxManager = nullptr;
    const HubSoundsPackData* hubSoundsPack = nullptr;
    std::deque<engine::Ref<Decoration>> _pendingDecorations;
};

} // namespace lumbrook::hub
