/*
 * Moves characters between three places: the live list, the stash, which keeps only kind and
 * stage, and the pools. These containers belong to the manager and are changed here directly.
 * CreatePools has to run before anything is spawned. A spawn takes an object from its pool and
 * sets it up in BringToLife, and Release takes it off the live list and hands it back. The
 * threshold table decides how large the live crowd may be, and surplus characters are stashed once
 * they are out of sight.
 */
#include "game/hub/characters/population/population.hpp"

#include "engine/platform/device.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/shared/characters_data.hpp"
#include "game/hub/characters/blob_char_controller.hpp"
#include "game/hub/characters/char_controller.hpp"
#include "game/hub/characters/merging/merge_hint_controller.hpp"
#include "game/hub/characters/population/pombles_detector.hpp"
#include "game/hub/world/stage/camera_move.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SPAWN_TINT_TIME = 0.25F;

/// Beyond this many idle characters of one stage, a released one is destroyed.
constexpr std::size_t POOL_MAX_SIZE = 10000;
constexpr std::size_t POOL_DEFAULT_CAPACITY = 10;

} // namespace

Population::Population(const PomblesManager::Definition& definition, const PomblesManager::Services& services,
                       PomblesManager& pomblesManager)
    : _definition(definition), _services(services), _manager(pomblesManager) {}

void Population::CreatePools() {
    _manager.stashedPombles.clear();
    _manager.pooledPombles.clear();
    _manager.blobPool = PoolOf<BlobCharController>(_definition.blobTemplate, _definition.charsContainer);
    _manager.adultPool = PoolOf<CharController>(_definition.charTemplate, _definition.charsContainer);
}

// The container is captured by reference and has to outlive the pool, as does this object, while
// the build function is copied in.
template <class T>
Pool<T> Population::PoolOf(std::function<T&(Node&)> build, Node& container) {
    return Pool<T>({.create = [this, build, &container]() -> T& { return OnCreatePooled(build(container)); },
                    .onGet = [this](T& character) { OnTakeFromPool(character); },
                    .onRelease = [this](T& character) { OnReleaseToPool(character); },
                    .onDestroy = [this](T& character) { OnDestroyPooled(character); },
                    .defaultCapacity = POOL_DEFAULT_CAPACITY,
                    .maxSize = POOL_MAX_SIZE});
}

template <class T>
T& Population::OnCreatePooled(T& character) {
    character.GetNode().SetName(fmt::format("Unused pool char ({})", character.CharType()));
    FaceCamera(character);
    // A fresh object is entered as pooled even when it is about to be handed out; OnTakeFromPool
    // strikes it off again.
    _manager.pooledPombles.push_back(&character);
    return character;
}

void Population::OnTakeFromPool(CharControllerBase& character) {
    character.GetNode().SetActive(true);
    FaceCamera(character);
    character.EnableInteractableCollider();
    std::erase(_manager.pooledPombles, &character);
}

void Population::OnReleaseToPool(CharControllerBase& character) {
    character.GetNode().SetActive(false);
    _manager.pooledPombles.push_back(&character);
}

void Population::OnDestroyPooled(CharControllerBase& character) {
    // Both lists hold plain pointers, so the character has to leave them before its node is
    // destroyed.
    std::erase(_manager.pooledPombles, &character);
    std::erase(_manager.activePombles, &character);
    character.GetNode().Destroy();
}

void Population::FaceCamera(CharControllerBase& character) const {
    character.GetNode().SetRotation(_services.gameCamera.Camera().GetNode().Rotation());
}

CharacterThresholdInfo Population::GetSameCharacterLimit(int characterCount) {
    // The scene must have made the threshold controller by now, since Instance gives null before
    // that.
    return CharacterThresholdController::Instance()->GetSameCharacterLimit(characterCount);
}

bool Population::IsLive(const CharControllerBase& character) const {
    return std::ranges::count(_manager.activePombles, &character) > 0;
}

bool Population::IsHeld(const CharControllerBase& character) const {
    return std::ranges::count(_held, &character) > 0;
}

// Adults come first, and the callback runs between the stages even if no blobs are saved. Each
// kind and stage is spawned up to the same-character limit, the rest is stashed, and the stash
// then fills the crowd up to the threshold. With the row {20, 3} and 25 saved blobs of one kind, 3
// are spawned, 22 are stashed and 17 of those return, which leaves 20 live.
void Population::SpawnSaved(const std::function<void()>& onAdultsSpawned) {
    const std::array saved{std::pair(CharType::Adult, &CharsData().Adults()),
                           std::pair(CharType::Blob, &CharsData().Blobs())};
    int total = 0;
    for (const auto& [charType, counts] : saved) {
        for (const auto& [type, count] : *counts) {
            total += count;
        }
    }
    // Nobody has been brought to life yet, so the live count is always 0 here and a warning on it could never be
    // given. The saved total is the crowd that is about to arrive.
    const int cells = _services.gridSystem.GridX() * _services.gridSystem.GridZ();
    // On a grid of 100 cells the warning comes from 201 characters on.
    if (2 * cells < total) {
        Log::Warning("Too many pombles: {} / {}", total, cells);
    }
    const CharacterThresholdInfo limit = GetSameCharacterLimit(total);
    for (const auto& [charType, counts] : saved) {
        if (charType == CharType::Blob) {
            onAdultsSpawned();
        }
        for (const auto& [type, count] : *counts) {
            for (int index = 0; index < count; ++index) {
                if (index < limit.SameCharacterAmount()) {
                    Spawn({type, charType}, FindSpawnPosition(), false);
                } else {
                    _manager.stashedPombles.push_back({type, charType});
                }
            }
        }
    }
    // Zero or negative when the crowd already fills the threshold, and then nobody returns.
    for (int room = limit.ThresholdCharacterAmount() - LiveCount(); room > 0; --room) {
        ReturnPombleFromStash();
    }
}

// Tries random cells first, then asks the grid for an empty one. If there is none, the last random
// cell is used although it may be taken, so that the character is still placed.
Vec3 Population::FindSpawnPosition() const {
    const IGridSystem& grid = _services.gridSystem;
    Vec2i position{0};
    for (int attempt = 0; attempt < PomblesManager::POS_LOOKUP_INIT_MAX_ATTEMPTS; ++attempt) {
        position = grid.GetRandomCellPosition();
        const Cell* cell = grid.TryGetCell(position);
        if (!cell) {
            Log::Error("Grid pos not found: ({}, {})", position.x, position.y);
        } else if (cell->IsFree(CellType::Walkable)) {
            return grid.GetWorldPosition(position);
        }
    }
    const Cell* empty = grid.GetEmptyCell();
    if (!empty) {
        Log::Error("Reached limit of lookups. Empty grid spaces: {}", grid.GetCellsCount(false));
    }
    return grid.GetWorldPosition(empty ? empty->position : position);
}

void Population::Spawn(StashedPombleData kind, Vec3 position, bool isTinted) {
    if (kind.charType == CharType::Adult) {
        SpawnAdult(kind.pombleType, position);
    } else {
        SpawnCharBlob(kind.pombleType, position, isTinted);
    }
}

CharController& Population::SpawnAdult(PombleType type, Vec3 position) {
    CharController& adult = _manager.adultPool.Get();
    BringToLife(adult, type, position, fmt::format("{} ({})", type, CharType::Adult));
    for (CharControllerBase* character : _manager.activePombles) {
        character->ToggleMergeHint(false);
    }
    return adult;
}

BlobCharController& Population::SpawnCharBlob(PombleType type, Vec3 position, bool isTinted) {
    BlobCharController& blob = _manager.blobPool.Get();
    BringToLife(blob, type, position, fmt::format("{} ({}) ", type, CharType::Blob));
    for (CharControllerBase* character : _manager.activePombles) {
        // One that waits for a partner on a seat is idle too, but must not walk off with the seat still taken.
        character->ToggleMergeHint(false);
        // The newcomer itself is at distance 0 and takes this branch too. With a spacing of 1, a
        // neighbour 0.9 away is moved on and one at exactly 1 stays. The calls made here must not
        // add or remove live characters, because the loop runs over the live list itself.
        if (glm::distance(character->Position(), position) < _services.gridSystem.Spacing().x) {
            character->ResumeMove(false);
            character->TryForceWalk();
        }
    }
    if (isTinted) {
        blob.PlayTintAnimation(1, 0, SPAWN_TINT_TIME);
    }
    return blob;
}

void Population::BringToLife(CharControllerBase& character, PombleType type, Vec3 position, std::string_view name) {
    character.GetNode().SetName(name);
    character.SetPosition(position);
    // Joins the list before the event and the grid update, so that both already count it.
    _manager.activePombles.push_back(&character);
    ActivePomblesChanged.Raise(_manager.activePombles);
    // A surplus character that was on screen when it was marked is stashed from here once it
    // leaves the view.
    character.BecameInvisible.Subscribe(this, [this](CharControllerBase& hidden) {
        if (hidden.IsToBeStashed()) {
            TryStashPomble(&hidden);
        }
    });
    character.Init(type, _services.gridSystem, _services.occupiableObjectMediator, _manager, _services.fxManager,
                   *_definition.characterSoundsPack, _services.talkBubbleData);
    UpdateGridSize();
}

void Population::Release(CharControllerBase& character) {
    // Released twice, one would be put back in its pool twice and handed out to two callers at once.
    if (std::erase(_manager.activePombles, &character) == 0) {
        return;
    }
    ActivePomblesChanged.Raise(_manager.activePombles);
    character.SetCurrentIntention(IntentionType::None);
    character.HintController().ClearMergeStateEffects();
    // Dropped before the pool switches the node off, so that going dark cannot stash a character
    // that is already on its way out, and so that the next BringToLife does not subscribe twice.
    character.BecameInvisible.Unsubscribe(this);
    character.Retire();
    // The stage decides the pool, and the casts rely on adults being CharController objects and
    // the others BlobCharController objects.
    if (character.IsAdult()) {
        _manager.adultPool.Release(static_cast<CharController&>(character));
    } else {
        _manager.blobPool.Release(static_cast<BlobCharController&>(character));
    }
}

void Population::UpdateGridSize() {
    _services.gridSystem.UpdateCurrentGridSize(LiveCount());
}

// The limit is looked up for live and stashed characters together, but the excess counts only the
// live ones. With the row {20, 3}, 26 in all and 23 live, at most 3 are marked. A threshold of 0
// sets no cap, so nobody is marked.
void Population::TryStashInvisiblePombles() {
    const CharacterThresholdInfo limit = GetSameCharacterLimit(PomblesCount());
    std::ranges::stable_sort(_manager.activePombles, std::greater(),
                             [this](const CharControllerBase* character) { return RatingOf(character->PombleType()); });
    int excess = limit.ThresholdCharacterAmount() == 0 ? 0 : LiveCount() - limit.ThresholdCharacterAmount();

    const CharControllerBase* runHead = nullptr;
    int runLength = 0;
    // Works on a copy, because TryStashPomble can take characters out of the live list during the
    // loop.
    for (CharControllerBase* character : PombleList(_manager.activePombles)) {
        if (!runHead || runHead->PombleType() != character->PombleType() ||
            runHead->CharType() != character->CharType()) {
            runHead = character;
            runLength = 1;
        } else if (++runLength > limit.SameCharacterAmount() && excess > 0) {
            // Counts even if the character cannot be stashed yet, as the mark stays for the
            // BecameInvisible handler.
            --excess;
            character->MarkForStashing(true);
            TryStashPomble(character);
        }
    }
}

bool Population::TryStashPomble(CharControllerBase* character) {
    // One in the middle of a merge is about to be released by it; stashed now, it would be counted twice.
    if (!character || character->IsVisible() || IsHeld(*character)) {
        return false;
    }
    Log::Info("try stash pomble: {}", character->GetNode().Name());
    character->SetCurrentIntention(IntentionType::None);
    character->ForceRemoveFromOccupiableObject();
    // Kind and stage are noted before the release, after which the object belongs to the pool
    // again and may be reused.
    _manager.stashedPombles.push_back({character->PombleType(), character->CharType()});
    Release(*character);
    return true;
}

void Population::ReturnPombleFromStash() {
    if (_manager.stashedPombles.empty()) {
        return;
    }
    // The rating comes first, and a live partner of the same kind and stage only breaks ties:
    // rating 3 without a partner goes before rating 2 with one.
    std::ranges::stable_sort(_manager.stashedPombles, std::greater(), [this](const StashedPombleData& stashed) {
        const bool hasPartner =
            PomblesDetector::FindPombleOfType(_manager.activePombles, stashed.pombleType, stashed.charType) != nullptr;
        return std::pair(RatingOf(stashed.pombleType), hasPartner);
    });
    const StashedPombleData returning = _manager.stashedPombles.front();
    _manager.stashedPombles.erase(_manager.stashedPombles.begin());
    // Spawned without fanfare or a new entry in the saved counts, because a stashed character was
    // counted all along.
    Spawn(returning, _manager.GetRandomNonRestrictedOffscreenGridPosition(), true);
}

int Population::RatingOf(PombleType type) const {
    return _services.charactersData.GetCharacterRating(type);
}

} // namespace lumbrook::hub
