/*
 * Seats characters in an object's slots and keeps track of who is sitting and who has just left.
 * `BeginInteraction` fills the first empty slot and moves the character to its target, and
 * `StopInteraction` empties the slot again. A leaving character can then be remembered for a
 * delay, during which it counts as a recent occupant. The lookups search the slots in list order
 * and return the first match, or nothing.
 */
#include "game/hub/world/occupancy/occupiable_object.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/looping_toy_sound_handler.hpp"
#include "game/hub/world/stage/stage.hpp"
#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

void Slot::SetPomble(CharControllerBase* occupant) {
    pomble = occupant;
}

namespace {

// Returns a pointer into the container itself, or null if nothing matches. It stays valid only
// while the container's elements stay in place.
template <class Entries, class Predicate>
auto* FirstOf(Entries& entries, Predicate matches) {
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

bool IsEmpty(const Slot& entry) {
    return !entry.IsOccupied();
}

// Compares by address and holds a reference, so use the predicate while the character is alive.
auto HeldBy(const InteractableCharBase& character) {
    return [&character](const Slot& entry) { return entry.Pomble() == &character; };
}

} // namespace

OccupiableObject::OccupiableObject(const OccupiableDefinition& definition)
    : InteractableWorldObject(definition.object), _entries(definition.entries),
      _usesLoopingSound(definition.usesLoopingSound) {}

OccupiableObject::~OccupiableObject() = default;

void OccupiableObject::Init() {
    _entryTypes = engine::ValuesOf<Entry>();
    // Both sound handlers get the position read here, so the object should be in place before
    // `Init`.
    const Vec3 position = GetNode().Position();
    if (_usesLoopingSound) {
        SetSoundHandler(std::make_unique<LoopingToySoundHandler>(
            SoundManager::Instance(), position, TOY_LOOPING_SOUND_LEVEL_BASE, TOY_LOOPING_SOUND_LEVEL_MAX));
    } else {
        SetSoundHandler(std::make_unique<OneShotToySoundHandler>(SoundManager::Instance(), position));
    }
    // Logs an error if the collider has no radius to read.
    SetInitialColliderRadius();
}

void OccupiableObject::SetSoundHandler(std::unique_ptr<ToySoundHandlerBase> handler) {
    _soundHandler = std::move(handler);
}

bool OccupiableObject::IsOccupiable() const {
    return !IsOccupied() && GetNode().IsActiveSelf();
}

void OccupiableObject::BeginInteraction(CharControllerBase& character) {
    Slot* entry = FirstOf(_entries, IsEmpty);
    // With no free slot the character is left untouched.
    if (!entry) {
        Log::Error("Item has no available entries!");
        return;
    }
    character.Animator().PlayLoop(CharAnimations::Idle);
    // Settles a leaver that is still pending before the new occupant takes its place.
    FinishUnoccupancySequence();
    // The slot must hold the character before the reset, which skips empty slots.
    entry->SetPomble(&character);
    ResetEntryCharTransform(*entry, true, true, true);
}

void OccupiableObject::StopInteraction(CharControllerBase& character, bool /*immediately*/) {
    if (Slot* entry = FirstOf(_entries, HeldBy(character))) {
        // A tween still running on the character would go on changing it after the reset.
        tween::Kill(character.GetNode());
        // Position is left alone, so the character leaves from where it is, with rotation and
        // scale back to normal.
        ResetEntryCharTransform(*entry, false, true, true);
        // Cleared last, because the reset finds the character through the slot.
        entry->SetPomble(nullptr);
    }
}

void OccupiableObject::ReinitializeState() {
    for (const Slot& entry : _entries) {
        // Slots without this flag keep their occupant's current transform.
        if (entry.ResetTransformOnResume()) {
            ResetEntryCharTransform(entry, true, true, true);
        }
    }
    _isInterrupted = false;
}

void OccupiableObject::BeginUnoccupancySequence(ITouchable& touchableToRemove, Seconds delay) {
    // Only one leaver is tracked at a time. If A is still pending when B leaves, A is finished now
    // and B gets the whole delay.
    FinishUnoccupancySequence();
    _previousChars.push_back(&touchableToRemove);
    _leavingChar = &touchableToRemove;
    // Unscaled time lets the delay run out even while game time is slowed or stopped.
    _resetTween = tween::Delay(this, delay, [this] { FinishUnoccupancySequence(); }).SetUnscaled();
}

// Runs when the delay ends, and early when someone else sits down or leaves. The exchange clears
// the leaver first, so each one is reported once and a call with none pending does nothing.
void OccupiableObject::FinishUnoccupancySequence() {
    _resetTween.Kill();
    if (const ITouchable* leaver = std::exchange(_leavingChar, nullptr)) {
        OnUnoccupancySequenceFinished(leaver);
    }
}

void OccupiableObject::OnUnoccupancySequenceFinished(const ITouchable* touchableToRemove) {
    // Removes all entries for this leaver, should it be listed more than once.
    std::erase(_previousChars, touchableToRemove);
}

bool OccupiableObject::WasRecentlyOccupiedByChar(const ITouchable& character) const {
    return std::ranges::count(_previousChars, &character) > 0;
}

int OccupiableObject::GetOccupiedEntryCount() const {
    return static_cast<int>(std::ranges::count_if(_entries, &Slot::IsOccupied));
}

bool OccupiableObject::IsOccupiedByChar(const InteractableCharBase& character) const {
    return TryGetTargetOfChar(character) != nullptr;
}

std::optional<Entry> OccupiableObject::TryGetEmptyEntry() const {
    const Slot* entry = FirstOf(_entries, IsEmpty);
    return entry ? std::optional(entry->type) : std::nullopt;
}

std::optional<Entry> OccupiableObject::TryGetOccupiedEntry() const {
    const Slot* entry = FirstOf(_entries, &Slot::IsOccupied);
    return entry ? std::optional(entry->type) : std::nullopt;
}

CharControllerBase* OccupiableObject::TryGetChar(Entry entry) const {
    const Slot* found = FindEntry(entry);
    return found ? found->Pomble() : nullptr;
}

Node* OccupiableObject::TryGetTransformOfChar() const {
    const Slot* entry = FirstOf(_entries, &Slot::IsOccupied);
    CharControllerBase* occupant = entry ? TryGetChar(entry->type) : nullptr;
    return occupant ? &occupant->GetNode() : nullptr;
}

Node* OccupiableObject::GetTargetOfEntry(Entry entry) const {
    const Slot* found = FindEntry(entry);
    return found ? found->target : nullptr;
}

Node* OccupiableObject::TryGetTargetOfChar(const InteractableCharBase& character) const {
    const Slot* entry = FirstOf(_entries, HeldBy(character));
    return entry ? entry->target : nullptr;
}

// Gives a position only if a slot is free and the object allows automatic occupancy.
std::optional<Vec3> OccupiableObject::TryGetTargetOfEmptyEntry() const {
    const Slot* entry = FirstOf(_entries, IsEmpty);
    return entry && IsAutoOccupancyEnabled() ? std::optional(entry->target->Position()) : std::nullopt;
}

void OccupiableObject::ResetCharsTimer() {
    // Goes by entry type; types with no slot or no occupant give null and are skipped.
    for (const Entry entry : _entryTypes) {
        if (CharControllerBase* occupant = TryGetChar(entry)) {
            occupant->ResetTimeInToy();
        }
    }
}

void OccupiableObject::ResetCharTransform(Entry entry, bool position, bool rotation, bool scale) {
    if (const Slot* found = FindEntry(entry)) {
        ResetEntryCharTransform(*found, position, rotation, scale);
    }
}

// Applies only the parts asked for, and does nothing for an empty slot.
void OccupiableObject::ResetEntryCharTransform(const Slot& entry, bool position, bool rotation, bool scale) {
    if (!entry.IsOccupied()) {
        return;
    }
    Node& occupant = entry.Pomble()->GetNode();
    if (position) {
        // World position is copied, so the character need not be a child of the target.
        occupant.SetPosition(entry.target->Position());
    }
    if (rotation) {
        occupant.SetEuler(OccupiableObject::DEFAULT_CHAR_ROTATION);
    }
    if (scale) {
        occupant.SetLocalScale(1);
    }
}

// Entry types should be unique within an object, as a second slot of the same type would never be
// found here.
const Slot* OccupiableObject::FindEntry(Entry entry) const {
    return FirstOf(_entries, [entry](const Slot& slot) { return slot.type == entry; });
}

} // namespace lumbrook::hub
