/*
 * Lets characters rest at a tree, playing one random rest after another until they leave.
 * BeginInteraction starts an IdleLoopRoutine for the character and keeps it in idleRoutine under
 * the character's address; StopInteraction stops and erases it. The routine draws a rest by weight
 * from the adult or the blob table, plays its animation and voice, and waits out its length. The
 * last rest is remembered for the tree as a whole, so each draw reads it and then replaces it,
 * whichever character it is for.
 */
#include "game/hub/toys/yard/sakura_tree.hpp"

#include "engine/core/random.hpp"
#include "engine/scene/node.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/world/occupancy/toy_sound_handler_base.hpp"

namespace lumbrook::hub {

using namespace engine;

/// One rest and its odds. Rests are told apart by where they are, not by what they hold.
class SakuraTree::WeightedAnimationAndSound {
public:
    constexpr WeightedAnimationAndSound(CharAnimations animation, std::optional<CharacterSounds> sound, int weight)
        : animation(animation), sound(sound), weight(weight) {}

    CharAnimations Animation() const { return animation; }
    std::optional<CharacterSounds> Sound() const { return sound; }
    int Weight() const { return weight; }

private:
    CharAnimations animation;
    // Empty for a rest that starts without a voice.
    std::optional<CharacterSounds> sound;
    // Number of lots in the draw: 0 would keep the rest out, and it must not be negative, since it
    // is cast to an unsigned size.
    int weight;
};

namespace {

using Rest = SakuraTree::WeightedAnimationAndSound;

constexpr float SCALE_ON_TOUCH = 1.1F;
constexpr float VOICE_VOLUME = 0.5F;
constexpr Seconds MIX_DURATION = 0.2F;

} // namespace

// The weights add up to 13, so with nothing left out the last entry has 5 chances in 13.
const Rest SakuraTree::adultWeightedAnimations[] = {
    {CharAnimations::TreeSleep01, CharacterSounds::AdultSleep, 1},
    {CharAnimations::TreeSleep02, CharacterSounds::AdultSleep, 1},
    {CharAnimations::DrinkCoconutSitting, CharacterSounds::AdultDrinkCoconut, 2},
    {CharAnimations::SleepSittingLeft01, CharacterSounds::AdultSleep, 4},
    {CharAnimations::SleepSittingLeft02, CharacterSounds::AdultSleep, 5},
};

const Rest SakuraTree::blobWeightedAnimations[] = {
    {CharAnimations::TreeSleep01, std::nullopt, 2},
    {CharAnimations::TreeSleep02, std::nullopt, 1},
    {CharAnimations::SleepSittingLeft01, CharacterSounds::BlobSleep, 5},
};

SakuraTree::SakuraTree(const OccupiableDefinition& definition, SkeletonRenderer& skeleton)
    : OccupiableObject(definition), _animator(skeleton.GetNode().Add<SakuraTreeSpineAnimator>(skeleton)) {}

void SakuraTree::Init() {
    OccupiableObject::Init();
    _animator.PlayAnimation(SakuraTreeAnimation::Idle, 0, true);
}

void SakuraTree::OnTouchEnd() {
    PlayScaleDownAnimation();
    _animator.PlayAnimation(SakuraTreeAnimation::Click);
    _animator.QueueAnimation(SakuraTreeAnimation::Idle, 0, true);
}

float SakuraTree::ScaleOnTouch() const {
    return SCALE_ON_TOUCH;
}

void SakuraTree::BeginInteraction(CharControllerBase& character) {
    for (const int track : {0, 1, 2}) {
        character.Animator().SetEmptyAnimation(track, MIX_DURATION);
    }
    // Comes before the routine is started, because the routine runs only while the tree counts the
    // character as its occupant.
    OccupiableObject::BeginInteraction(character);
    // Stops a loop left from an earlier start, so that two never drive the same character.
    idleRoutine[&character].Stop();
    idleRoutine[&character] = StartRoutine(IdleLoopRoutine(character));
}

void SakuraTree::StopInteraction(CharControllerBase& character, bool immediately) {
    // Stopped before the base ends the interaction, so that the loop cannot begin another rest on
    // a character that is leaving.
    idleRoutine[&character].Stop();
    idleRoutine.erase(&character);
    _animator.PlayAnimation(SakuraTreeAnimation::Idle, 0, true);
    OccupiableObject::StopInteraction(character, immediately);
}

void SakuraTree::ReinitializeState() {
    OccupiableObject::ReinitializeState();
    if (CharControllerBase* character = TryGetChar(Entry::Main)) {
        StopInteraction(*character, false);
        character->ChangeState(CharState::Idle);
    }
}

Routine SakuraTree::IdleLoopRoutine(Ref<CharControllerBase> character) {
    // Checked again after each wait, as the character may have left the tree or be gone by then.
    while (character && IsOccupiedByChar(*character)) {
        const Rest& rest = PickNewAnimation(character->CharType());
        // Keeping the address is enough: the tables are static, and the draw compares entries by
        // address.
        _lastPlayedAnimationAndSound = &rest;
        const CharacterSoundsPackData& voice = character->SoundPack();
        if (rest.Sound()) {
            PlayVoice(*rest.Sound(), voice);
        }
        const TrackEntry entry = character->Animator().PlayAnimation(rest.Animation(), 0, false);
        // The voice pack is captured by address, so it must live for as long as the event can
        // still arrive.
        entry.OnEvent(this, [this, voice = &voice](std::string_view event) {
            if (event == SNEEZE_EVENT_NAME) {
                PlayVoice(CharacterSounds::BlobSleepInterrupt, *voice);
            }
        });
        co_await WaitSeconds(entry.Duration());
    }
}

const Rest& SakuraTree::PickNewAnimation(lumbrook::CharType charType) const {
    return charType == lumbrook::CharType::Adult ? GetRandomAnimationFromWeightedList(adultWeightedAnimations)
                                                 : GetRandomAnimationFromWeightedList(blobWeightedAnimations);
}

/// Only the heaviest entry may come twice in a row.
const Rest& SakuraTree::GetRandomAnimationFromWeightedList(std::span<const Rest> list) const {
    // Of equal weights, the later one counts as the heaviest.
    const Rest* heaviest = &list.front();
    for (const Rest& rest : list) {
        heaviest = rest.Weight() >= heaviest->Weight() ? &rest : heaviest;
    }
    std::vector<const Rest*> lots;
    for (const Rest& rest : list) {
        // After a blob's TreeSleep01, its 2 lots drop out and 1 + 5 = 6 remain, so
        // SleepSittingLeft01 follows with 5 chances in 6. The heaviest entry is never dropped, so
        // there are lots to pick from as long as its weight is above 0.
        if (&rest != _lastPlayedAnimationAndSound || &rest == heaviest) {
            lots.insert(lots.end(), static_cast<std::size_t>(rest.Weight()), &rest);
        }
    }
    return *Random::Pick(lots);
}

void SakuraTree::PlayVoice(CharacterSounds sound, const CharacterSoundsPackData& voice) const {
    SoundHandler().PlaySound(voice.Clips(sound), VOICE_VOLUME, voice.MixerGroup());
}

} // namespace lumbrook::hub
