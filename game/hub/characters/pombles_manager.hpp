#pragma once

#include "engine/core/pool.hpp"
#include "engine/scene/component.hpp"
#include "game/foundation/sound/customizable_sound.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/characters/i_area.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/characters/merging/match_scheme_data.hpp"
#include "game/hub/characters/talk/bubble_data.hpp"
#include "game/hub/world/energy/energy_update_handler.hpp"
#include "game/hub/world/input/drag/char_drag_module.hpp"

namespace lumbrook {
class CharactersData;
class HubAreaEffectManager;
class MergeProgressDataManager;
} // namespace lumbrook

namespace lumbrook::hub {

class BlobCharController;
class CameraMove;
class CelebrationArea;
class CharController;
class ISequenceManager;
class OccupiableObjectsMediator;
class Population;
class PombleSpawner;
class MergeHandler;

/// A character that is counted and saved, but has no object for now.
struct StashedPombleData {
    PombleType pombleType{};
    CharType charType{};
};

/// Owns the characters of a hub area: it brings the saved ones to life, hatches and merges them, calls them to
/// parties, and tells them where they may walk.
class PomblesManager final : public engine::Component, public IPomblesManager, public IRenderersHolder, public IArea {
public:
    static constexpr int POS_LOOKUP_INIT_MAX_ATTEMPTS = 200;

    static constexpr float ENERGY_GAIN_MODIFIER = 0.1F;
    static constexpr float ENERGY_TRAIL_SCALE = 0.28F;
    static constexpr engine::Vec3 SPAWN_PARTICLE_OFFSET{0, 0.4F, 0};
    static constexpr engine::Seconds SPAWN_SCALE_ANIM_DELAY = 0.01F;
    static constexpr engine::Seconds SPAWN_SCALE_ANIM_TIME = 0.45F;

    static constexpr float DEFAULT_TOY_BOUNDS_X = 7;
    static constexpr float DEFAULT_TOY_BOUNDS_Y = 3;
    static constexpr int POS_LOOKUP_MAX_ATTEMPTS = 12;
    static constexpr float WALKING_POMBLES_PERCENTAGE = 0.6F;

    struct Definition {
        engine::Node& charsContainer;
        /// Each builds one character beneath the given node.
        std::function<BlobCharController&(engine::Node&)> blobTemplate;
        std::function<CharController&(engine::Node&)> charTemplate;
        /// The voices that every character is given.
        const CharacterSoundsPackData* characterSoundsPack = &CharacterSoundsPackData::Get();
    };

    struct Services {
        CameraMove& gameCamera;
        IGridSystem& gridSystem;
        const CharactersData& charactersData;
        const MatchSchemeData& matchScheme;
        MergeProgressDataManager& mergeProgressData;
        HubAreaEffectManager& fxManager;
        const EnergyAccumulationDataHolder& energyAccumulationData;
        OccupiableObjectsMediator& occupiableObjectMediator;
        /// The hub's own sounds, as the area plays them.
        const HubSoundsPackData& beachSoundsPack;
        const ISequenceManager& sequenceManager;
        const bubbles::HubData& talkBubbleData;
    };

    explicit PomblesManager(Definition definition);
    ~PomblesManager() override;

    void Init(const Services& services);
    void OnEnableManual(CharDragModule& dragModule);
    void OnDisableManual(CharDragModule& dragModule);
    /// Once, after the toys and other objects have marked their ground.
    void SpawnPombles();
    void UpdateManually();

    /// The hatch of a capsule.
    BlobCharController& SpawnNewBlob(PombleType type, engine::Vec3 position);
    /// False if the two cannot merge. Otherwise the callbacks follow when the dragged one has arrived.
    bool MergePombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                      CharStageChangeCallback onAdultSpawned, std::function<void(MergeResult)> onComplete);
    /// Whether two live characters share kind and stage.
    bool HasAnyMergableChars() const;
    void StartCelebrationInArea(CelebrationArea& area);
    void StopCelebrationInArea(CelebrationArea& area);

    /// The drag module's events while the manager is enabled.
    void OnPombleDragStart(CharControllerBase& character);
    void OnPombleDragStop(CharControllerBase& character);
    void OnCharOverlapWithCharStart(CharControllerBase& dragged, CharControllerBase& overlapped);
    void OnCharOverlapWithCharEnd(CharControllerBase& dragged, CharControllerBase& overlapped);
    void OnDrag(CharControllerBase& character, engine::Vec2 screenPosition);

    CharController& SpawnAdult(PombleType type, engine::Vec3 position);
    /// It sets off at once, and so does whoever stands in its place.
    BlobCharController& SpawnCharBlob(PombleType type, engine::Vec3 position, bool isTinted);
    /// With a fanfare, counted in the saved data.
    BlobCharController& SpawnNewCharBlob(PombleType type, engine::Vec3 position);
    CharController& SpawnNewAdult(PombleType type, engine::Vec3 position);
    /// Chooses the surplus; each of them is stashed as soon as it is out of sight.
    void TryStashInvisiblePombles();
    /// False for one that is on screen.
    bool TryStashPomble(CharControllerBase* character);
    void ReturnPombleFromStash();
    void SpawnEnergyTrail(PombleType type, engine::Vec3 start);
    void AccumulateEnergy(PombleType type) const;
    void UpdateAllCollectedFlag();

    /// The live and the stashed.
    int PomblesCount() const;
    /// The line to the battery for hatches and merges; there is one from `Init` on.
    hub::EnergyUpdateHandler& EnergyUpdateHandler();

    const PombleList& Pombles() const override;
    std::vector<IRenderer*> Renderers() const override;
    engine::Component& SceneComponent() override { return *this; }
    bool IsAllAdultsUnlocked() const override;
    void SetAllAdultsUnlocked(bool isUnlocked) override;
    float MaxPosZ() const override;
    std::optional<engine::Vec3> SetPombleWalkTargetPos(CharControllerBase& character, engine::Vec2i cell) override;
    void SetPombleWalkTargetPos(CharControllerBase& character, engine::Vec3 position) override;
    engine::Vec3 GetRandomNonRestrictedOffscreenGridPosition() const override;
    void ClearPomblesFromOccupiableObject(const OccupiableObject& object) override;

    bool TryUpdateOccupiedCell(engine::Vec3 currentPos, engine::Vec3& newPos, engine::Vec2i& cell) override;
    GridPlace TryGetTargetPos(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos, engine::Vec3 targetPos,
                              bool shouldBeEmpty) override;
    GridPlace TryGetRandomTargetPos(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                    bool shouldBeEmpty) override;
    std::optional<GridPath> TryGetRandomTargetPath(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                                   bool shouldBeEmpty, const WalkRules& rules) override;
    std::optional<GridPath> TryGetTargetPath(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos,
                                             engine::Vec3 targetPos, bool shouldBeEmpty,
                                             const WalkRules& rules) const override;
    void ClearGridPos(engine::Vec2i cell) override;
    bool CheckIfCanWalk() const override;
    CharControllerBase* FindOtherOnCell(engine::Vec2i cell, const CharControllerBase& asking) const override;

private:
    struct Workers;
    friend class Population;
    friend class MergeHandler;

    IGridSystem& Grid() const;
    GridPlace ChooseTarget(std::optional<engine::Vec2i> currentCell, engine::Vec3 currentPos, engine::Vec2i wanted,
                           bool shouldBeEmpty, bool reserve);

    Definition _definition;
    /// In the order they were taken from the pools, or as stashing sorted them.
    PombleList activePombles;
    std::vector<StashedPombleData> stashedPombles;
    /// Made by the pools and not live: kept for the books only.
    PombleList pooledPombles;
    engine::Pool<BlobCharController> blobPool;
    engine::Pool<CharController> adultPool;
    /// The looping sound of a possible merge, while it plays.
    std::shared_ptr<CustomizableSound> mergeHintSound;
    std::unique_ptr<Workers> _workers;
};

} // namespace lumbrook::hub
