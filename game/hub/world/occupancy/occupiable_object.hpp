#pragma once

#include "engine/core/enum_names.hpp"
#include "engine/tween/tween.hpp"
#include "game/hub/world/objects/interactable_world_object.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <memory>
#include <optional>

namespace lumbrook::hub {

class CharControllerBase;
class InteractableCharBase;
class ToySoundHandlerBase;

ENGINE_ENUM(Entry, Main, Secondary);

/// One seat of an occupiable object.
struct Slot {
    Entry type = Entry::Main;
    /// Where the occupant is put.
    engine::Node* target = nullptr;
    bool resetTransformOnResume = false;
    engine::Ref<CharControllerBase> pomble{};
    /// Only for people reading the data.
    std::string name{};

    /// The occupant, if it is still in the scene.
    CharControllerBase* Pomble() const { return pomble.Get(); }
    void SetPomble(CharControllerBase* occupant);
    bool IsOccupied() const { return static_cast<bool>(pomble); }
    Entry Type() const { return type; }
    engine::Node* Target() const { return target; }
    bool ResetTransformOnResume() const { return resetTransformOnResume; }
};

struct OccupiableDefinition {
    WorldObjectDefinition object;
    std::vector<Slot> entries;
    bool usesLoopingSound = false;
};

/// A world object with seats that characters take and leave. Every search takes the first seat that matches.
/// Seat and unseat through `OccupiableObjectsHelper`, which tells the character too.
class OccupiableObject : public InteractableWorldObject {
public:
    /// A seated character leans back as everything that stands does.
    static constexpr engine::Vec3 DEFAULT_CHAR_ROTATION = stage::STANDING_EULER;

    static constexpr float TOY_LOOPING_SOUND_LEVEL_BASE = 0.6F;
    static constexpr float TOY_LOOPING_SOUND_LEVEL_MAX = 1;

    explicit OccupiableObject(const OccupiableDefinition& definition);
    ~OccupiableObject() override;

    /// Call it once the object stands in its place.
    virtual void Init();

    virtual bool IsOccupied() const = 0;
    virtual bool IsOccupiable() const;
    /// Whether characters may take a seat without being dragged there.
    virtual bool IsAutoOccupancyEnabled() const { return IsOccupiable(); }

    virtual void BeginInteraction(CharControllerBase& character);
    /// Leaves the character where it is, so that it can jump out from there.
    virtual void StopInteraction(CharControllerBase& character, bool immediately);
    virtual void InterruptInteraction() { _isInterrupted = true; }
    virtual void ReinitializeState();

    /// Set while a character is on its way here.
    bool IsReserved() const { return _isReserved; }
    void SetReserved(bool reserved) { _isReserved = reserved; }
    bool IsInterrupted() const { return _isInterrupted; }
    void SetInterrupted(bool interrupted) { _isInterrupted = interrupted; }
    /// There is one from `Init` on.
    ToySoundHandlerBase& SoundHandler() const { return *_soundHandler; }
    void SetSoundHandler(std::unique_ptr<ToySoundHandlerBase> handler);

    /// Remembers a leaving character for `delay`, so that it is not seated again at once. Only one is remembered.
    void BeginUnoccupancySequence(ITouchable& touchableToRemove, engine::Seconds delay);
    void FinishUnoccupancySequence();
    bool WasRecentlyOccupiedByChar(const ITouchable& character) const;

    const std::vector<Slot>& Entries() const { return _entries; }
    int EntriesCount() const { return static_cast<int>(_entries.size()); }
    int GetOccupiedEntryCount() const;
    bool IsAnyEntryEmpty() const { return GetOccupiedEntryCount() < EntriesCount(); }
    bool IsAllEntriesEmpty() const { return GetOccupiedEntryCount() == 0; }
    bool IsOccupiedByChar(const InteractableCharBase& character) const;
    std::optional<Entry> TryGetEmptyEntry() const;
    std::optional<Entry> TryGetOccupiedEntry() const;

    CharControllerBase* TryGetChar(Entry entry) const;
    /// The node of the occupant of the first seat of the kind that is taken first; none if that seat is empty.
    engine::Node* TryGetTransformOfChar() const;
    engine::Node* GetTargetOfEntry(Entry entry) const;
    engine::Node* TryGetTargetOfChar(const InteractableCharBase& character) const;
    /// None unless characters may take a seat by themselves.
    std::optional<engine::Vec3> TryGetTargetOfEmptyEntry() const;

    /// Restarts the stay of the occupants.
    void ResetCharsTimer();
    /// Puts the occupant of the first seat of the type back in the seat's place, upright, or at its size.
    void ResetCharTransform(Entry entry, bool position = true, bool rotation = true, bool scale = true);

protected:
    /// `touchableToRemove` is only good for comparing.
    virtual void OnUnoccupancySequenceFinished(const ITouchable* touchableToRemove);

    /// For a subclass that keeps the memory of a leaving character by its own rules.
    std::vector<const ITouchable*> _previousChars;

private:
    const Slot* FindEntry(Entry entry) const;
    static void ResetEntryCharTransform(const Slot& entry, bool position, bool rotation, bool scale);

    std::vector<Slot> _entries;
    /// Every kind of entry, in the order of the enumeration.
    std::vector<Entry> _entryTypes;
    bool _usesLoopingSound;
    bool _isReserved = false;
    bool _isInterrupted = false;
    std::unique_ptr<ToySoundHandlerBase> _soundHandler;
    const ITouchable* _leavingChar = nullptr;
    engine::Tween _resetTween;
};

} // namespace lumbrook::hub
