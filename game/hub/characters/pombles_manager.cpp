/*
 * Fronts the whole crowd of characters: it hands spawning, stashing, merging and parties to four
 * workers, and itself decides where characters may stand and walk on the grid. Init builds the
 * workers, so it must run before anything else is called; OnEnableManual then connects the drag
 * events and creates the pools. The workers share the population's live list, which is also the
 * one UpdateManually steps through. Grid cells are reserved and given back here through one
 * occupied flag per cell, so each reservation needs its matching release.
 */
#include "game/hub/characters/pombles_manager.hpp"

#include "engine/core/random.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/hub/characters/merging/merge_handler.hpp"
#include "game/hub/characters/parties/celebration_handler.hpp"
#include "game/hub/characters/population/pomble_spawner.hpp"
#include "game/hub/characters/population/pombles_detector.hpp"
#include "game/hub/characters/population/population.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr float CLEARED_BEFORE_GRID = 1;
constexpr float CLEARED_BEHIND_OBJECT = 2;
// Both ends can be drawn: the call adds one to the upper end.
constexpr int MIN_FLIGHT_DISTANCE = 6;
constexpr int MAX_FLIGHT_DISTANCE = 11;

// True for a runner whose target lies beyond the box on the side given. With the centre at x 10,
// an extent of 2 and side 1, a target at 13 counts (3 > 2) and one at 11 does not. A target at 7
// gives -3, so a run across the box to the far side does not count either.
bool IsRunningOutOf(const CharControllerBase& character, const Bounds& box, float side) {
    return character.IsWalking() && character.CurrentWalkType() == CharControllerBase::WalkType::Run &&
           character.TargetPos() && side * (character.TargetPos()->x - box.Center().x) > box.Extents().x;
}

} // namespace

// Members are built in the order of their declaration, and later ones take references to earlier
// ones: the population reads the services, the spawner needs the population, and the merge handler
// needs both. Keep that order when adding a worker. The references also tie the struct to its
// address, so it must not be moved or copied.
struct PomblesManager::Workers {
    // The last type in the progression is the one that rides the disco ball, so that list must not
    // be empty.
    Workers(PomblesManager& manager, const Definition& definition, const Services& given)
        : services(given), population(definition, services, manager), spawner(services, population),
          mergeHandler(manager, services, services.matchScheme, population, spawner),
          celebrationHandler(manager, population.Live(), services.mergeProgressData.TypesForProgression().back(),
                             services.gridSystem) {
        // The celebration handler keeps only a pointer to the live list, and this renews it
        // whenever the population reports a change.
        population.ActivePomblesChanged.Subscribe(
            population, [this](const PombleList& live) { celebrationHandler.SetActivePombles(live); });
    }

    Services services;
    Population population;
    PombleSpawner spawner;
    MergeHandler mergeHandler;
    CelebrationHandler celebrationHandler;
};

PomblesManager::PomblesManager(Definition definition) : _definition(std::move(definition)) {}

// Defined here and not in the header, because the unique_ptr can only destroy Workers where that
// type is complete.
PomblesManager::~PomblesManager() = default;

void PomblesManager::Init(const Services& services) {
    _workers = std::make_unique<Workers>(*this, _definition, services);
}

void PomblesManager::OnEnableManual(CharDragModule& dragModule) {
    // Each event is registered under this manager, which is the key OnDisableManual uses to take
    // it off again. An event added here needs its line there too, and both calls must get the same
    // drag module.
    dragModule.CharDragStarted.Subscribe(this, &PomblesManager::OnPombleDragStart);
    dragModule.CharDragEnded.Subscribe(this, &PomblesManager::OnPombleDragStop);
    dragModule.CharDragOverlapStarted.Subscribe(this, &PomblesManager::OnCharOverlapWithCharStart);
    dragModule.CharDragOverlapEnded.Subscribe(this, &PomblesManager::OnCharOverlapWithCharEnd);
    dragModule.CharDragged.Subscribe(this, &PomblesManager::OnDrag);
    _workers->population.CreatePools();
}

void PomblesManager::OnDisableManual(CharDragModule& dragModule) {
    dragModule.CharDragStarted.Unsubscribe(this);
    dragModule.CharDragEnded.Unsubscribe(this);
    dragModule.CharDragOverlapStarted.Unsubscribe(this);
    dragModule.CharDragOverlapEnded.Unsubscribe(this);
    dragModule.CharDragged.Unsubscribe(this);
}

void PomblesManager::OnPombleDragStart(CharControllerBase& character) {
    _workers->mergeHandler.OnPombleDragStart(character);
}

void PomblesManager::OnPombleDragStop(CharControllerBase& character) {
    _workers->mergeHandler.OnPombleDragStop(character);
}

void PomblesManager::OnCharOverlapWithCharStart(CharControllerBase& dragged, CharControllerBase& overlapped) {
    _workers->mergeHandler.OnCharOverlapWithCharStart(dragged, overlapped);
}

void PomblesManager::OnCharOverlapWithCharEnd(CharControllerBase& dragged, CharControllerBase& overlapped) {
    _workers->mergeHandler.OnCharOverlapWithCharEnd(dragged, overlapped);
}

void PomblesManager::OnDrag(CharControllerBase& character, Vec2 screenPosition) {
    _workers->mergeHandler.OnDrag(character, screenPosition);
}

void PomblesManager::SpawnPombles() {
    // The flag belongs to the spawner, which the population is not given, so the update is passed
    // in as a callback.
    _workers->population.SpawnSaved([this] { UpdateAllCollectedFlag(); });
}

// The spawn methods without "New" in their name go straight to the population; those with it go
// through the spawner, which works on the same population.
CharController& PomblesManager::SpawnAdult(PombleType type, Vec3 position) {
    return _workers->population.SpawnAdult(type, position);
}

BlobCharController& PomblesManager::SpawnCharBlob(PombleType type, Vec3 position, bool isTinted) {
    return _workers->population.SpawnCharBlob(type, position, isTinted);
}

BlobCharController& PomblesManager::SpawnNewCharBlob(PombleType type, Vec3 position) {
    return _workers->spawner.SpawnNewCharBlob(type, position);
}

CharController& PomblesManager::SpawnNewAdult(PombleType type, Vec3 position) {
    return _workers->spawner.SpawnNewAdult(type, position);
}

void PomblesManager::TryStashInvisiblePombles() {
    _workers->population.TryStashInvisiblePombles();
}

bool PomblesManager::TryStashPomble(CharControllerBase* character) {
    return _workers->population.TryStashPomble(character);
}

void PomblesManager::ReturnPombleFromStash() {
    _workers->population.ReturnPombleFromStash();
}

void PomblesManager::SpawnEnergyTrail(PombleType type, Vec3 start) {
    _workers->spawner.SpawnEnergyTrail(type, start);
}

void PomblesManager::AccumulateEnergy(PombleType type) const {
    _workers->spawner.AccumulateEnergy(type);
}

void PomblesManager::UpdateAllCollectedFlag() {
    _workers->spawner.UpdateAllCollectedFlag();
}

void PomblesManager::UpdateManually() {
    // By index, because the list may change on the way.
    for (std::size_t index = 0; index < Pombles().size(); ++index) {
        // Size and element are read afresh in each round. A range-based loop would keep iterators
        // that a spawn during CharUpdate could leave dangling.
        Pombles()[index]->CharUpdate();
    }
}

BlobCharController& PomblesManager::SpawnNewBlob(PombleType type, Vec3 position) {
    // Takes the same arguments as SpawnNewCharBlob but goes through Hatch, so the two are not
    // interchangeable.
    return _workers->spawner.Hatch(type, position);
}

bool PomblesManager::MergePombles(CharControllerBase& dragged, CharControllerBase& overlapped,
                                  CharStageChangeCallback onAdultSpawned, std::function<void(MergeResult)> onComplete) {
    return _workers->mergeHandler.MergePombles(dragged, overlapped, std::move(onAdultSpawned), std::move(onComplete));
}

bool PomblesManager::HasAnyMergableChars() const {
    // Looks for another live character of the same type and stage. The character itself is passed
    // along to be left out, or each would be its own match. An adult and a blob of one type make
    // no pair, and an empty list gives false.
    return std::ranges::any_of(Pombles(), [this](const CharControllerBase* character) {
        return PomblesDetector::FindPombleOfType(Pombles(), character->PombleType(), character->CharType(),
                                                 character) != nullptr;
    });
}

void PomblesManager::StartCelebrationInArea(CelebrationArea& area) {
    _workers->celebrationHandler.StartCelebration(area);
}

void PomblesManager::StopCelebrationInArea(CelebrationArea& area) {
    // When the area has a reset delay, the dancers go on and keep their spots for that long after
    // this returns.
    _workers->celebrationHandler.EndCelebration(area);
}

int PomblesManager::PomblesCount() const {
    return _workers->population.PomblesCount();
}

EnergyUpdateHandler& PomblesManager::EnergyUpdateHandler() {
    return _workers->spawner.EnergyUpdateHandler();
}

const PombleList& PomblesManager::Pombles() const {
    return _workers->population.Live();
}

std::vector<IRenderer*> PomblesManager::Renderers() const {
    // A new list on each call, so it does not follow later spawns or removals.
    return {Pombles().begin(), Pombles().end()};
}

bool PomblesManager::IsAllAdultsUnlocked() const {
    return _workers->spawner.IsAllAdultsUnlocked();
}

void PomblesManager::SetAllAdultsUnlocked(bool isUnlocked) {
    _workers->spawner.SetAllAdultsUnlocked(isUnlocked);
}

// Hands out a mutable grid even from const methods; TryGetTargetPath relies on this to change
// cells for a moment.
IGridSystem& PomblesManager::Grid() const {
    return _workers->services.gridSystem;
}

float PomblesManager::MaxPosZ() const {
    return Grid().MaxMoveZ();
}

std::optional<Vec3> PomblesManager::SetPombleWalkTargetPos(CharControllerBase& character, Vec2i cell) {
    const Vec3 position = Grid().GetWorldPosition(cell);
    SetPombleWalkTargetPos(character, position);
    // Tells the caller whether the move took place: for a character that is not live the overload
    // below does nothing, and no position comes back.
    return _workers->population.IsLive(character) ? std::optional(position) : std::nullopt;
}

void PomblesManager::SetPombleWalkTargetPos(CharControllerBase& character, Vec3 position) {
    if (_workers->population.IsLive(character)) {
        character.SetPosition(position);
        // The target cell changes together with the place. Otherwise the character would keep its
        // claim on the cell it was taken from.
        character.SetTargetGridPos(Grid().GetCellPosition(position));
    }
}

Vec3 PomblesManager::GetRandomNonRestrictedOffscreenGridPosition() const {
    return Grid().GetWorldPosition(Grid().GetRandomNonRestrictedOffScreenCellPosition());
}

void PomblesManager::ClearPomblesFromOccupiableObject(const OccupiableObject& object) {
    const Vec3 position = object.GetNode().Position();
    // The box covers more than the object: in depth it starts before the grid's lowest z and ends
    // behind the object. With a lowest z of 0 and the object at z 4, it runs from -1 to 6.
    const Bounds box{
        {position.x - DEFAULT_TOY_BOUNDS_X / 2, -DEFAULT_TOY_BOUNDS_Y / 2, Grid().MinMoveZ() - CLEARED_BEFORE_GRID},
        {position.x + DEFAULT_TOY_BOUNDS_X / 2, DEFAULT_TOY_BOUNDS_Y / 2, position.z + CLEARED_BEHIND_OBJECT}};
    for (CharControllerBase* character : PomblesDetector::FindPomblesInBounds(Pombles(), box)) {
        // One that stands exactly on the object's x is sent to the left.
        const float side = character->Position().x > position.x ? 1 : -1;
        // One the player holds stays in the hand: set idle and sent running, it would leave the finger and its drag
        // would end without a drop, with its cell never given back.
        if (character->GetOccupiedObjectByChar() || character->CurrentState() == CharState::Drag ||
            IsRunningOutOf(*character, box, side)) {
            // Those seated stay where they are. One already running out is left alone too, since a
            // repeated call would stop it and draw a new distance each time.
            continue;
        }
        // The intention goes first, because one still in force would react to the state changes
        // below: a celebrating character, for one, answers idle by running to its spot or dancing.
        character->SetCurrentIntention(IntentionType::None);
        character->ChangeState(CharState::Idle);
        const int distance = Random::Range(MIN_FLIGHT_DISTANCE, MAX_FLIGHT_DISTANCE + 1);
        std::optional<Vec3> target;
        character->TryWalkToDirection({side, 0}, static_cast<float>(distance), target, CellType::NonWalkable,
                                      CellType::NonWalkable, true);
    }
}

// Takes the cell under a character and gives the matching world position at the same height. The
// cell is written in any case, but newPos stays untouched outside the grid, so the result must be
// checked before either is used.
bool PomblesManager::TryUpdateOccupiedCell(Vec3 currentPos, Vec3& newPos, Vec2i& cell) {
    cell = Grid().GetCellPosition(currentPos);
    if (!Grid().TryGetCell(cell)) {
        return false;
    }
    newPos = Grid().GetWorldPosition(cell, currentPos.y);
    return Grid().TrySetCellState(cell, true);
}

GridPlace PomblesManager::TryGetTargetPos(std::optional<Vec2i> currentCell, Vec3 currentPos, Vec3 targetPos,
                                          bool shouldBeEmpty) {
    // The wanted cell is only a first choice; if it fails the check, a random one takes its place.
    return ChooseTarget(currentCell, currentPos, Grid().GetCellPosition(targetPos), shouldBeEmpty, true);
}

GridPlace PomblesManager::TryGetRandomTargetPos(std::optional<Vec2i> currentCell, Vec3 currentPos, bool shouldBeEmpty) {
    return ChooseTarget(currentCell, currentPos, Grid().GetRandomCellPosition(), shouldBeEmpty, true);
}

std::optional<GridPath> PomblesManager::TryGetRandomTargetPath(std::optional<Vec2i> currentCell, Vec3 currentPos,
                                                               bool shouldBeEmpty, const WalkRules& rules) {
    // Nothing is reserved yet, since the search below may find no path, and the cell would then
    // stay taken with nobody on the way to it.
    const GridPlace target =
        ChooseTarget(currentCell, currentPos, Grid().GetRandomCellPosition(), shouldBeEmpty, false);
    return TryGetTargetPath(currentCell, currentPos, target.position, shouldBeEmpty, rules);
}

GridPlace PomblesManager::ChooseTarget(std::optional<Vec2i> currentCell, Vec3 currentPos, Vec2i wanted,
                                       bool shouldBeEmpty, bool reserve) {
    const Vec2i from = currentCell.value_or(Grid().GetCellPosition(currentPos));
    // Draws again until a cell passes the check or the attempts run out. If the wanted cell and
    // the first draw fail and the second passes, the loop ends after two draws. After the last
    // attempt the cell is used as drawn, so a place is returned in every case.
    for (int draw = 0; draw < POS_LOOKUP_MAX_ATTEMPTS && !Grid().IsPosValid(wanted, from, shouldBeEmpty); ++draw) {
        wanted = Grid().GetRandomCellPosition();
    }
    if (reserve) {
        Grid().TrySetCellState(wanted, true);
    }
    // Only a caller that names its cell gives it back. Where the start was worked out from the
    // position, no cell is released.
    if (currentCell) {
        ClearGridPos(*currentCell);
    }
    return {Grid().GetWorldPosition(wanted, currentPos.y), wanted};
}

std::optional<GridPath> PomblesManager::TryGetTargetPath(std::optional<Vec2i> /*currentCell*/, Vec3 currentPos,
                                                         Vec3 targetPos, bool /*shouldBeEmpty*/,
                                                         const WalkRules& rules) const {
    // The path lies on the ground, also for one that sets off from a seat: searched at the seat's height, every point
    // of the path would hang in the air at that height, and the character would walk off the toy through thin air.
    const auto calculate = [&] {
        return Grid().TryCalculatePath(currentPos, targetPos, 0, rules.restrictedTargetCellTypes,
                                       rules.restrictedWalkCellTypes);
    };
    // The second search is for those allowed to squeeze past; for the others a failed first search
    // is the answer.
    if (std::optional<GridPath> path = calculate(); path || !rules.maySqueezePast) {
        return path;
    }
    // Paths go round the cells of others. One walled in by those who stand beside it, in a corner or a narrow way
    // between two things, would wait for as long as they stand.
    const Cell* start = Grid().TryGetCell(Grid().GetCellPosition(currentPos));
    // Collects only neighbours that are occupied now, so that the restore below does not mark free
    // ones as taken. A start outside the grid has no neighbours.
    std::vector<Vec2i> besides;
    for (const Cell* neighbour : start ? start->neighbours : std::vector<const Cell*>()) {
        if (neighbour->isOccupied) {
            besides.push_back(neighbour->position);
        }
    }
    // The cells are free for this one search only. They must be marked again before any return, or
    // others could be sent onto characters still standing there.
    for (const Vec2i cell : besides) {
        Grid().TrySetCellState(cell, false);
    }
    std::optional<GridPath> path = calculate();
    for (const Vec2i cell : besides) {
        Grid().TrySetCellState(cell, true);
    }
    // It passes them; it does not stop where they are.
    if (path && std::ranges::count(besides, path->targetCell) > 0) {
        // With the cell beside it opened, the path could also end there. A path through that cell
        // to a free one beyond is kept.
        return std::nullopt;
    }
    return path;
}

void PomblesManager::ClearGridPos(Vec2i cell) {
    Grid().TrySetCellState(cell, false);
}

bool PomblesManager::CheckIfCanWalk() const {
    // Both limits must hold. With a share of 0.5 and ten characters, four busy ones let another
    // go, and five do not, as 5 < 5 fails. With no characters the answer is false.
    const auto busy = std::ranges::count_if(Pombles(), &CharControllerBase::IsActive);
    return busy <= Grid().GetCellsCount(false) &&
           static_cast<float>(busy) < WALKING_POMBLES_PERCENTAGE * static_cast<float>(Pombles().size());
}

CharControllerBase* PomblesManager::FindOtherOnCell(Vec2i cell, const CharControllerBase& asking) const {
    // Compares where characters stand, not which cells are reserved. Walkers are left out, since
    // they are only passing; the first match in the list wins, and null means nobody stands there.
    const auto found = std::ranges::find_if(Pombles(), [&](const CharControllerBase* other) {
        return other != &asking && (other->IsIdle() || other->IsTalking()) &&
               Grid().GetCellPosition(other->Position()) == cell;
    });
    return found == Pombles().end() ? nullptr : *found;
}

} // namespace lumbrook::hub
