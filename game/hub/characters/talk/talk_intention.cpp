/*
 * Brings a character to its partner and plays a scene between the two, either a conversation or a
 * dance-off. OnIdle walks the character to its place and puts both into the talk state;
 * OnStateChange then starts one of the scenes. A scene is a chain of steps: each gives both actors
 * a timed animation, and the end of one actor's wait calls the next step, until the last calls
 * Finish. The steps use the partner without a null check, so Update finishes the talk once there
 * is none.
 */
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

void ShowHearts(CharControllerBase& actor) {
    actor.Animator().PlayAnimation(Hearts);
}

} // namespace

// Plays a looping animation on one actor and calls `onEnd`, which may be empty, after `duration`.
// Each actor has its own wait, so the two can be timed apart. The duration bounds the wait and the
// sounds, not the loop.
void TalkIntention::BasePlayAnimationFor(CharControllerBase& actor, Seconds duration, CharAnimations animation,
                                         std::optional<CharacterSounds> sound, float soundChance,
                                         std::function<void()> onEnd) {
    // The actor's earlier wait is stopped before a new one is set, so that a step left behind does
    // not also move the scene on.
    StopWait(actor);
    // Each loop may come with the sound until the wait is over; the loop itself goes on until replaced.
    const auto trySound = [&actor, sound, soundChance, end = Time::Now() + duration] {
        // A chance of 1 passes on every draw. With a duration of 3 and a loop of 1 second, the
        // loops ending at 1 and 2 seconds may sound, the one at 3 no longer.
        if (Time::Now() < end && Random::Range(0.0F, 1.0F) <= soundChance) {
            actor.TryPlaySound(sound);
        }
    };
    actor.Animator().FadeOut(CharAnimationTracks::Emotion);
    actor.Animator().PlayLoop(animation).OnComplete(actor, trySound);
    // The first sound comes with the start of the animation instead of after its first loop.
    trySound();
    SetWait(actor, After(duration, [onEnd = std::move(onEnd)] {
                if (onEnd) {
                    onEnd();
                }
            }));
}

void TalkIntention::PlayTalkAnimationFor(CharControllerBase& actor, Seconds duration, std::function<void()> onEnd) {
    BasePlayAnimationFor(actor, duration, TalkState::TalkAnim(),
                         actor.IsAdult() ? CharacterSounds::AdultTalk : CharacterSounds::BlobTalk, 1, std::move(onEnd));
}

void TalkIntention::PlayNodHeadAnimationFor(CharControllerBase& actor, Seconds duration, std::function<void()> onEnd) {
    BasePlayAnimationFor(actor, duration, NodHead, CharacterSounds::Nod, 1, std::move(onEnd));
}

void TalkIntention::PlayShakeHeadAnimationFor(CharControllerBase& actor, Seconds duration,
                                              std::function<void()> onEnd) {
    BasePlayAnimationFor(actor, duration, ShakeHead, CharacterSounds::ShakeHead, 1, std::move(onEnd));
}

void TalkIntention::PlayDanceAnimationFor(CharControllerBase& actor, Seconds duration, std::function<void()> onEnd) {
    actor.Animator().FadeOutBody();
    if (actor.IsAdult()) {
        BasePlayAnimationFor(actor, duration, Random::Pick(ADULT_DANCES), CharacterSounds::AdultHappy, 1,
                             std::move(onEnd));
    } else {
        BasePlayAnimationFor(actor, duration, Random::Pick(BLOB_DANCES), CharacterSounds::BlobHappy,
                             BLOB_DANCE_SOUND_CHANCE, std::move(onEnd));
    }
}

// Holds an actor in place while the other performs. Adults get a random watching pose for the side
// they face, others the plain idle; no sound is given, and no `onEnd`, so this wait never advances
// the scene.
void TalkIntention::PlayStandAnimationFor(CharControllerBase& actor, Seconds duration) {
    const bool facesLeft = FacesLeft(actor);
    const CharAnimations plain = facesLeft ? IdleLeftAnim : IdleRightAnim;
    BasePlayAnimationFor(actor, duration,
                         actor.IsAdult() ? Random::Pick(facesLeft ? WATCHING_LEFT : WATCHING_RIGHT) : plain, {}, 1, {});
}

void TalkIntention::Update() {
    if (!Partner()) {
        Finish();
        return;
    }
    ActorIntentionBase::Update();
}

// Stops the waits of both actors, since a wait that outlived the talk could still call a step. The
// partner may already be gone here. Bubbles are left to their own timers; Cancel is what hides
// them early.
void TalkIntention::End() {
    ActorIntentionBase::End();
    StopWait(_character);
    if (Partner()) {
        StopWait(*Partner());
    }
}

void TalkIntention::OnStateChange(IState* currentState, IState* newState) {
    if (!_character.IsTalking()) {
        ActorIntentionBase::OnStateChange(currentState, newState);
    } else if (Partner() && Partner()->IsTalking()) {
        if (Random::Range(0, 2) == 1) {
            DanceOffSequence();
        } else {
            TalkSequence();
        }
    }
}

void TalkIntention::OnIdle() {
    CharControllerBase* partner = Partner();
    if (!partner || !_targetPos) {
        // Without a partner or a place to stand there is nothing to wait for.
        Finish();
    } else if (DistanceTo(*_targetPos) > MIN_DISTANCE) {
        TryWalk();
    } else if (glm::distance(partner->Position(), _value->TargetPos()) <= MIN_DISTANCE) {
        _character.ChangeState(CharState::Talk);
        // A partner busy with something other than idling is not pulled out of it.
        if (partner->IsIdle()) {
            partner->ChangeState(CharState::Talk);
        }
    }
}

void TalkIntention::Cancel() {
    IntentionBase::Cancel();
    _character.TalkBubble().HideBubble();
    if (CharControllerBase* partner = Partner()) {
        partner->TalkBubble().HideBubble();
    }
    ClearIntentions();
}

// Opens the conversation: the character talks while the partner nods. Both turns are drawn
// separately, and only the partner's carries the next step, so the reply may begin before or after
// the character's own turn runs out, for instance at 3.5 seconds against 4.5.
void TalkIntention::TalkSequence() {
    CharControllerBase& partner = *Partner();
    ResetAnimsAndFaceEachOther();
    ShowHearts(partner);
    PlayTalkAnimationFor(_character, LongTurn());
    _character.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Talk);
    // Delayed by a second so that the partner's reaction follows the character's picture.
    partner.TalkBubble().ShowGenericPositiveBubble(BubbleBaseType::Talk, TalkBubble::DEFAULT_BUBBLE_DURATION, 1);
    PlayNodHeadAnimationFor(partner, LongTurn(), [this] { TalkSequenceReply(); });
}

void TalkIntention::TalkSequenceReply() {
    CharControllerBase& partner = *Partner();
    PlayTalkAnimationFor(partner, LongTurn());
    partner.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Talk);
    _character.TalkBubble().ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::EmotionConfused,
                                              TalkBubble::DEFAULT_BUBBLE_DURATION, 0.5F);
    // Now the character's wait leads on, not the partner's. Giving both waits the callback would
    // run the next step twice.
    PlayShakeHeadAnimationFor(_character, LongTurn(), [this] { TalkSequenceMakeUp(); });
}

void TalkIntention::TalkSequenceMakeUp() {
    CharControllerBase& partner = *Partner();
    ShowHearts(partner);
    PlayNodHeadAnimationFor(partner, ShortTurn());
    partner.TalkBubble().ShowGenericPositiveBubble(BubbleBaseType::Talk, TalkBubble::DEFAULT_BUBBLE_DURATION, 0.5F);
    _character.TalkBubble().ShowRandomAreaBubble(BubbleBaseType::Talk);
    PlayTalkAnimationFor(_character, ShortTurn(), [this] { TalkSequenceFarewell(); });
}

// Ends the conversation in disagreement or in harmony. Both actors get the same time, and Finish
// hangs on the partner's wait alone, so that it is called once.
void TalkIntention::TalkSequenceFarewell() {
    CharControllerBase& partner = *Partner();
    if (Random::Range(0, 2) == 1) {
        PlayShakeHeadAnimationFor(_character, FAREWELL_TIME);
        PlayShakeHeadAnimationFor(partner, FAREWELL_TIME, [this] { Finish(); });
        partner.TalkBubble().ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::EmotionConfused);
        _character.TalkBubble().ShowGenericBubble(BubbleBaseType::Talk, BubbleTypeShared::EmotionConfused);
    } else {
        ShowHearts(partner);
        ShowHearts(_character);
        PlayNodHeadAnimationFor(_character, FAREWELL_TIME);
        PlayNodHeadAnimationFor(partner, FAREWELL_TIME, [this] { Finish(); });
    }
}

void TalkIntention::DanceOffSequence() {
    CharControllerBase& partner = *Partner();
    ResetAnimsAndFaceEachOther();
    // One length serves both, so the watcher stands for as long as the dancer dances.
    const Seconds turn = LongTurn();
    ShowHearts(partner);
    _character.Animator().FadeOutBody();
    PlayStandAnimationFor(partner, turn);
    PlayDanceAnimationFor(_character, turn, [this] { DanceOffAnswer(); });
}

// Swaps the roles of the first round, with a newly drawn length; the dancer's wait again carries
// the next step.
void TalkIntention::DanceOffAnswer() {
    CharControllerBase& partner = *Partner();
    const Seconds turn = LongTurn();
    ShowHearts(_character);
    _character.Animator().FadeOutBody();
    partner.Animator().FadeOutBody();
    PlayStandAnimationFor(_character, turn);
    PlayDanceAnimationFor(partner, turn, [this] { DanceOffBow(); });
}

void TalkIntention::DanceOffBow() {
    CharControllerBase& partner = *Partner();
    for (CharControllerBase* actor : {&_character, &partner}) {
        actor->Animator().FadeOutBody();
        ShowHearts(*actor);
    }
    PlayNodHeadAnimationFor(_character, FAREWELL_TIME);
    PlayNodHeadAnimationFor(partner, FAREWELL_TIME, [this] { Finish(); });
}

// Clears what the body was playing and sets both idling toward each other, so that a scene starts
// from a known pose.
void TalkIntention::ResetAnimsAndFaceEachOther() {
    for (CharControllerBase* actor : {&_character, Partner()}) {
        actor->Animator().FadeOutBody();
        actor->Animator().PlayLoop(FacesLeft(*actor) ? IdleLeftAnim : IdleRightAnim);
    }
}

// Compares the places meant for the talk rather than the partner's current position. With the
// character at x 3 and the partner's place at x 5, the character faces right and the partner left.
// At equal x neither comparison holds, and both face right.
bool TalkIntention::FacesLeft(const CharControllerBase& actor) const {
    // Without a target place, the character's present position stands in.
    const float own = _targetPos.value_or(_character.Position()).x;
    return &actor == &_character ? own > _value->TargetPos().x : _value->TargetPos().x > own;
}

} // namespace lumbrook::hub
