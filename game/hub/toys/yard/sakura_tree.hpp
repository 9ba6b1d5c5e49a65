#pragma once

#include "engine/core/ordered_map.hpp"
#include "game/foundation/animation/spine_animator_base.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/hub/world/occupancy/occupiable_object.hpp"

namespace lumbrook::hub {

ENGINE_ENUM(SakuraTreeAnimation, Idle, Click);
/// Its animation table is the one of its rig file.
struct SakuraTreeAnimationData final : SpineAnimationData<SakuraTreeAnimation> {
    using SpineAnimationData::SpineAnimationData;
};
struct SakuraTreeAnimationsDataHolder final : SpineAnimationsDataHolder<SakuraTreeAnimationData, SakuraTreeAnimation> {
    using SpineAnimationsDataHolder::SpineAnimationsDataHolder;
};
class SakuraTreeSpineAnimator final
    : public SpineSkeletonAnimatorBase<SakuraTreeAnimationsDataHolder, SakuraTreeAnimationData, SakuraTreeAnimation> {
public:
    using SpineAnimatorBase::SpineAnimatorBase;
};

/// The blossom tree, under which characters doze or sip a coconut. It is no toy and makes no energy.
class SakuraTree final : public OccupiableObject {
public:
    static constexpr std::string_view SNEEZE_EVENT_NAME = "sneeze";

    class WeightedAnimationAndSound;

    SakuraTree(const OccupiableDefinition& definition, engine::SkeletonRenderer& skeleton);

    void Init() override;
    void OnTouchEnd() override;
    float ScaleOnTouch() const override;
    bool IsOccupied() const override { return !IsAnyEntryEmpty(); }
    void BeginInteraction(CharControllerBase& character) override;
    void StopInteraction(CharControllerBase& character, bool immediately) override;
    /// A character that was disturbed gets up.
    void ReinitializeState() override;

private:
    engine::Routine IdleLoopRoutine(engine::Ref<CharControllerBase> character);
    /// From the rests of the character's stage.
    const WeightedAnimationAndSound& PickNewAnimation(lumbrook::CharType charType) const;
    const WeightedAnimationAndSound&
    GetRandomAnimationFromWeightedList(std::span<const WeightedAnimationAndSound> list) const;
    /// The character's own sound, from the tree.
    void PlayVoice(CharacterSounds sound, const CharacterSoundsPackData& voice) const;

    /// The rests of each stage and their odds.
    static const WeightedAnimationAndSound adultWeightedAnimations[];
    static const WeightedAnimationAndSound blobWeightedAnimations[];

    SakuraTreeSpineAnimator& _animator;
    const WeightedAnimationAndSound* _lastPlayedAnimationAndSound = nullptr;
    /// The idle loop of each seated character. One handle for the whole tree would let a character that gets up stop
    /// the rest of another that stays, and leave its own loop running.
    engine::OrderedMap<const CharControllerBase*, engine::RoutineHandle> idleRoutine;
};

} // namespace lumbrook::hub
