#include "game/hub/characters/talk/talk_intention.hpp"

#include "engine/core/random.hpp"
#include "game/hub/characters/char_controller_base.hpp"
#include "game/hub/characters/states/talk_state.hpp"
#include "game/hub/characters/talk/talk_bubble.hpp"

namespace lumbrook::hub {

using namespace engine;

using enum CharAnimations;

namespace {

constexpr Seconds FAREWELL_TIME = 1;
constexpr float BLOB_DANCE_SOUND_CHANCE = 0.6F;
constexpr std::array WATCHING_LEFT{IdleLeft02, IdleLeft03, IdleLeft04};
constexpr std::array WATCHING_RIGHT{IdleRight02, IdleRight03, IdleRight04};
constexpr std::array BLOB_DANCES{Dance1, Dance2, Dance3, Dance4, Dance5};
constexpr std::array ADULT_DANCES{Dance1, Dance2,  Dance3, Dance4, Dance5, Dance6, Dance7, Dance8,
                                  Dance9, Dance10, Pose1,  Pose2,  Pose3,  Pose4,  Pose5};

Seconds LongTurn() {
    return Random::Range(3.0F, 5.0F);
}

Seconds ShortTurn() {
    return Random::Range(2.0F, 3.0F);
}

/// Loops the animation until another replaces it. For `duration`, each loop may come with the sound.
void BasePlayAnimationFor(CharControllerBase& actor, Seconds duration, CharAnimations animation,
                          std::optional<CharacterSounds> sound, float soundChance = 1) {
    const auto trySound = [&actor, sound, soundChance, end = Time::Now() + duration] {
        if (Time::Now() < end && Random::Chance(soundChance)) {
            actor.TryPlaySound(sound);
        }
    };
    actor.Animator().FadeOut(CharAnimationTracks::Emotion);
    actor.Animator().PlayLoop(animation).OnComplete(actor, trySound);
    trySound();
}

void PlayTalkAnimationFor(CharControllerBase& actor, Seconds duration) {
    BasePlayAnimationFor(actor, duration, TalkState::TalkAnim(),
                         actor.IsAdult() ? CharacterSounds::AdultTalk : CharacterSounds::BlobTalk);
    actor.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Talk);
}

void PlayNodHeadAnimationFor(CharControllerBase& actor, Seconds duration) {
    BasePlayAnimationFor(actor, duration, NodHead, CharacterSounds::Nod);
}

void ShowHearts(CharControllerBase& actor) {
    actor.Animator().PlayAnimation(Hearts);
}

void Agree(CharControllerBase& actor, Seconds duration, Seconds bubbleDelay) {
    ShowHearts(actor);
    PlayNodHeadAnimationFor(actor, duration);
    actor.TalkBubble().ShowGenericPositiveBubble(BubbleBaseType::Talk, {.delay = bubbleDelay});
}

void PlayShakeHeadAnimationFor(CharControllerBase& actor, Seconds duration) {
    BasePlayAnimationFor(actor, duration, ShakeHead, CharacterSounds::ShakeHead);
}

void Disagree(CharControllerBase& actor, Seconds duration, Seconds bubbleDelay) {
    PlayShakeHeadAnimationFor(actor, duration);
    actor.TalkBubble().ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::EmotionConfused,
                                         {.delay = bubbleDelay});
}

void PlayDanceAnimationFor(CharControllerBase& actor, Seconds duration) {
    actor.Animator().FadeOutBody();
    if (actor.IsAdult()) {
        BasePlayAnimationFor(actor, duration, Random::Pick(ADULT_DANCES), CharacterSounds::AdultHappy);
    } else {
        BasePlayAnimationFor(actor, duration, Random::Pick(BLOB_DANCES), CharacterSounds::BlobHappy,
                             BLOB_DANCE_SOUND_CHANCE);
    }
}

void PlayStandAnimationFor(CharControllerBase& actor, Seconds duration, bool facesLeft) {
    const CharAnimations plain = facesLeft ? TalkIntention::IdleLeftAnim : TalkIntention::IdleRightAnim;
    BasePlayAnimationFor(actor, duration,
                         actor.IsAdult() ? Random::Pick(facesLeft ? WATCHING_LEFT : WATCHING_RIGHT) : plain, {});
}

void Admire(CharControllerBase& actor, Seconds duration, bool facesLeft) {
    ShowHearts(actor);
    actor.Animator().FadeOutBody();
    PlayStandAnimationFor(actor, duration, facesLeft);
}

} // namespace

void TalkIntention::OnStateChange() {
    if (!_character.IsTalking()) {
        ActorIntentionBase::OnStateChange();
    } else if (Partner() && Partner()->IsTalking()) {
        Routines::Start(Run(), Random::Chance(0.5F) ? DanceOffSequence() : TalkSequence());
    }
}

void TalkIntention::OnIdle() {
    CharControllerBase* partner = Partner();
    if (!partner) {
        Finish();
    } else if (DistanceTo(_targetPos) > MIN_DISTANCE) {
        TryWalk();
    } else if (glm::distance(partner->Position(), _value->targetPos) <= MIN_DISTANCE) {
        _character.ChangeState(CharState::Talk);
        if (partner->IsIdle()) {
            partner->ChangeState(CharState::Talk);
        }
    }
}

void TalkIntention::ClearIntentions() {
    _character.TalkBubble().HideBubble();
    ActorIntentionBase::ClearIntentions();
}

Routine TalkIntention::TalkSequence() {
    CharControllerBase& partner = *Partner();
    ResetAnimsAndFaceEachOther();

    Seconds turn = LongTurn();
    PlayTalkAnimationFor(_character, LongTurn());
    Agree(partner, turn, 1);
    co_await WaitSeconds(turn);

    turn = LongTurn();
    PlayTalkAnimationFor(partner, LongTurn());
    Disagree(_character, turn, 0.5F);
    co_await WaitSeconds(turn);

    turn = ShortTurn();
    Agree(partner, ShortTurn(), 0.5F);
    PlayTalkAnimationFor(_character, turn);
    co_await WaitSeconds(turn);

    const bool partAsFriends = Random::Chance(0.5F);
    for (CharControllerBase* actor : {&partner, &_character}) {
        if (partAsFriends) {
            ShowHearts(*actor);
            PlayNodHeadAnimationFor(*actor, FAREWELL_TIME);
        } else {
            Disagree(*actor, FAREWELL_TIME, 0);
        }
    }
    co_await WaitSeconds(FAREWELL_TIME);
    Finish();
}

Routine TalkIntention::DanceOffSequence() {
    const std::array pair{&_character, Partner()};
    ResetAnimsAndFaceEachOther();
    for (std::size_t dancer = 0; dancer < pair.size(); ++dancer) {
        const Seconds turn = LongTurn();
        CharControllerBase& audience = *pair.at(1 - dancer);
        Admire(audience, turn, FacesLeft(audience));
        PlayDanceAnimationFor(*pair.at(dancer), turn);
        co_await WaitSeconds(turn);
    }
    for (CharControllerBase* actor : pair) {
        actor->Animator().FadeOutBody();
        ShowHearts(*actor);
        PlayNodHeadAnimationFor(*actor, FAREWELL_TIME);
    }
    co_await WaitSeconds(FAREWELL_TIME);
    Finish();
}

void TalkIntention::ResetAnimsAndFaceEachOther() {
    for (CharControllerBase* actor : {&_character, Partner()}) {
        actor->Animator().FadeOutBody();
        actor->Animator().PlayLoop(FacesLeft(*actor) ? IdleLeftAnim : IdleRightAnim);
    }
}

bool TalkIntention::FacesLeft(const CharControllerBase& actor) const {
    return &actor == &_character ? _targetPos.x > _value->targetPos.x : _value->targetPos.x > _targetPos.x;
}

} // namespace lumbrook::hub
