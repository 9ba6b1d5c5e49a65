#pragma once

#include "engine/core/ordered_map.hpp"
#include "engine/time/date_time.hpp"
#include "game/foundation/saved_data/data_manager_base.hpp"

#include <deque>
#include <span>

namespace lumbrook {

/// What one capsule spot of an area's house holds.
class ICapsuleSpotData {
public:
    virtual lumbrook::CapsuleSpotState CapsuleSpotState() const = 0;
    virtual int CapsuleStage() const = 0;
    virtual PombleType CapsuleType() const = 0;
    virtual engine::DateTime TimerStart() const = 0;
    virtual engine::DateTime TimerEnd() const = 0;
    virtual int SkippedSeconds() const = 0;

protected:
    ~ICapsuleSpotData() = default;
};

/// One capsule spot of an area's house. It changes only through its setters.
class CapsuleSpotData final : public ICapsuleSpotData {
public:
    CapsuleSpotData() = default;
    explicit CapsuleSpotData(lumbrook::CapsuleSpotState state) : capsuleSpotState(state) {}
    CapsuleSpotData(lumbrook::CapsuleSpotState state, PombleType type, int stage)
        : capsuleStage(stage), capsuleType(type), capsuleSpotState(state) {}

    void SetPomble(PombleType type, int stage) {
        capsuleType = type;
        capsuleStage = stage;
    }
    void SetStage(int stage) { capsuleStage = stage; }
    void SetState(lumbrook::CapsuleSpotState state) { capsuleSpotState = state; }
    void SetSkippedTime(int seconds) { skippedSeconds = seconds; }
    void SetTimerTimes(engine::DateTime start, engine::DateTime end, int skipped) {
        timerStart = start;
        timerEnd = end;
        skippedSeconds = skipped;
    }

    lumbrook::CapsuleSpotState CapsuleSpotState() const override { return capsuleSpotState; }
    int CapsuleStage() const override { return capsuleStage; }
    PombleType CapsuleType() const override { return capsuleType; }
    engine::DateTime TimerStart() const override { return timerStart; }
    engine::DateTime TimerEnd() const override { return timerEnd; }
    int SkippedSeconds() const override { return skippedSeconds; }

    engine::Json ToJson() const;
    bool FromJson(const engine::Json& json);

private:
    /// 0 when a capsule is placed, -1 after the spot was cleared.
    int capsuleStage = 0;
    PombleType capsuleType = PombleType::PinkyHeart;
    lumbrook::CapsuleSpotState capsuleSpotState = lumbrook::CapsuleSpotState::Locked;
    /// UTC; the earliest date-time when never set.
    engine::DateTime timerStart;
    engine::DateTime timerEnd;
    int skippedSeconds = 0;
};

/// The spots of a house; a spot's id is its index.
struct CapsulesSpotData {
    std::deque<CapsuleSpotData> CapsuleSpots;

    ENGINE_RECORD(CapsuleSpots)
};

/// The saved characters of one area: how many there are of each kind, how far each kind has come, and the capsule
/// spots. A spot id is an index into `CapsuleSpots`; an operation on one that does not exist is logged and ignored.
class CharsSavedDataManagerBase : public DataManagerBase {
public:
    ENGINE_NESTED_ENUM(SaveDataKeys, Adults, Blobs, CapsuleSpot, CharStates, IsCharsDataValidated_V1);

    using Counts = engine::OrderedMap<PombleType, int>;
    using States = engine::OrderedMap<PombleType, CharProgressState>;

    explicit CharsSavedDataManagerBase(HubAreaType area);

    const Counts& Blobs() const { return _blobs; }
    const Counts& Adults() const { return _adults; }
    /// 0 for a kind without an entry.
    int BlobCount(PombleType type) const;
    int AdultCount(PombleType type) const;
    void AddBlob(PombleType type);
    void AddAdult(PombleType type);
    void RemoveAdult(PombleType type);
    /// A kind listed twice loses two.
    void RemoveBlobs(std::span<const PombleType> types);

    const States& CharStates() const { return _charStates; }
    /// Only ever raises the state.
    void SetCharProgressState(PombleType type, CharProgressState state);

    /// Live: a spot keeps its address when more are added. Each is an `ICapsuleSpotData`.
    const std::deque<CapsuleSpotData>& CapsuleSpots() const { return _capsuleSpots; }
    bool AllCapsulesSpotsAreEmpty() const;
    /// Reserves the spot for a new capsule; an id beyond the list appends one spot.
    void AddCapsuleAndDontSave(PombleType type, int spotId);
    void AddCapsuleSpotAndDontSave(CapsuleSpotState state);
    /// Not saved until the spots are next written.
    void UpdateSpawnedCapsuleStage(int spotId, int stage);
    void ChangeCapsuleSpotState(int spotId, CapsuleSpotState state);
    void SetCapsuleSpotTimerData(int spotId, engine::DateTime start, engine::DateTime end, int skippedSeconds);
    void SetCapsuleSpotTimerSkippedTime(int spotId, int skippedSeconds);
    void ClearCapsuleSpot(int spotId);
    void SaveCapsuleSpots() const;

protected:
    /// Puts each kind in at 0 into a count that is empty after loading; in memory only, until the count next changes.
    void SeedCounts(std::span<const PombleType> kinds);

private:
    void FixOldCharacterCodes();
    CapsuleSpotData* FindSpot(int spotId);

    Counts _blobs;
    Counts _adults;
    States _charStates;
    std::deque<CapsuleSpotData> _capsuleSpots;
};

} // namespace lumbrook
