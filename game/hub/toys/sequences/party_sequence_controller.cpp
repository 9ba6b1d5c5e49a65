/*
 * Plays the disco party as one timed routine. PartyRoutine calls SetUp, LowerBall, EndMainParty,
 * RaiseBall and ClearAway in that order, with a wait after each of the first four. Init has to run
 * before the first StartSequence, since the steps use the renderers, spawner, effects and fade
 * that it stores. The spawned ball is what marks a party as set up: the later steps work on it,
 * and ClearAway does nothing without it. The event that ends the party for listeners goes out
 * while the ball still hangs, so the routine and its handle outlive it.
 */
#include "game/hub/toys/sequences/party_sequence_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/effects/hub_area_effect_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/hub/characters/i_pombles_manager.hpp"
#include "game/hub/world/decorations/decoration.hpp"
#include "game/hub/world/decorations/disco_ball_animator.hpp"
#include "game/hub/world/stage/world_fade.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds DISCO_BALL_DESCENT_TIME = 0.5F;
// Also part of the area's reset delay in EndMainParty, so a change here moves that too.
constexpr Seconds DISCO_BALL_ASCENT_TIME = 1;
constexpr float PARTY_START_VOLUME = 0.75F;
constexpr float PARTY_END_VOLUME = 0.8F;
// Both tracks sound at once during the party: the main one is only turned down, and ClearAway
// turns it up again.
constexpr int MAIN_TRACK = 0;
constexpr int PARTY_TRACK = 1;
/// The confetti's place, which serves the party's later effects too.
constexpr Vec3 PARTY_FX_SHIFTED_POSITION =
    PartySequenceController::PARTY_FX_POSITION + Vec3(0, 0, PartySequenceController::CONFETTI_POSITION_Z_OFFSET);
constexpr std::string_view DISCO_BALL_NAME = "DiscoBall";

} // namespace

void PartySequenceController::Init(IRenderersHolder& charRenderers, IDecorationSpawner& decorationSpawner,
                                   IEffectsManager& fxManager, hub::WorldFade& fade, HubSoundtrackData soundtrackData) {
    InitializeArea();
    renderersHolder = &charRenderers;
    this->decorationSpawner = &decorationSpawner;
    this->fxManager = &fxManager;
    hubSoundtrackData = std::move(soundtrackData);
    SetWorldFade(fade);
}

void PartySequenceController::StartSequence(std::function<void()> onCompleted) {
    // The old routine is stopped before its ball is destroyed, as its next step would otherwise
    // reach for a ball that is gone. ClearAway then also resets the music, so the new party starts
    // from the normal state.
    _celebrationSequence.Stop();
    ClearAway();
    _celebrationSequence = StartRoutine(PartyRoutine(std::move(onCompleted)));
}

// The callback is taken by value, which keeps it in the coroutine's own frame across the waits.
// With the default times the ball comes down at 5 seconds, the main party ends at 11 and the ball
// goes up at 21.
Routine PartySequenceController::PartyRoutine(std::function<void()> onCompleted) {
    SetUp();
    co_await WaitSeconds(waitForDiscoBallSpawn);
    LowerBall();
    co_await WaitSeconds(waitForMainPartyEnd);
    EndMainParty();
    co_await WaitSeconds(waitForDiscoBallHide);
    const Seconds hideLength = RaiseBall();
    // Only an empty optional is filled. RaiseBall still runs at every party, but later ones wait
    // for the stored length, not the one it has just returned.
    if (!waitForSequenceEnd) {
        waitForSequenceEnd = hideLength;
    }
    co_await WaitSeconds(*waitForSequenceEnd);
    ClearAway();
    PlaySound(PartySound::PartyEnd, partySounds, SoundPosition(), PARTY_END_VOLUME);
    // The handle is emptied before the callback runs, so code called from there finds
    // IsSequencePlaying false and can start another party without stopping this routine.
    _celebrationSequence = {};
    CallOnce(onCompleted);
}

void PartySequenceController::SetUp() {
    // The ball starts at its upper height of 7.55, from which LowerBall brings it down to 6.15.
    _discoBall = decorationSpawner->SpawnDecoration(DISCO_BALL_NAME, AboveArea(DISCO_BALL_POSITION), false);
    // The dancing spot comes from the ball's own animator, so the ball has to be spawned first.
    CelebrationArea().SetCustomSpot(_discoBall->GetAnimatorOfType<DiscoBallAnimator>()->CharacterSpot());

    // This is a copy, so that putting the ball in front leaves the holder's own list as it was.
    // The fade then spares the characters and the ball.
    std::vector<IRenderer*> spared = renderersHolder->Renderers();
    spared.insert(spared.begin(), _discoBall.Get());
    WorldFade()
        .ShowExcept(spared)
        .SetColoringMode(ColoringType::Gradient)
        .PlayAlphaAnimation(FADE_ANIM_ALPHA, FADE_ANIM_TIME);
    fxManager->PlayEffect(EffectType::PartyStars, AboveArea(PARTY_FX_POSITION));
    fxManager->PlayEffect(EffectType::PartyConfetti, AboveArea(PARTY_FX_SHIFTED_POSITION));
    OnSequenceStartedEvent(true);

    PlaySound(PartySound::Chimes, partySounds, SoundPosition());
    PlaySound(PartySound::Cheer, partySounds, SoundPosition(), INITIAL_CHEER_VOLUME);
    // There may be no sound manager, in which case the party goes on without its music.
    if (SoundManager* sounds = SoundManager::Instance()) {
        // The party tune is synced to the main track, which keeps playing underneath at half
        // volume.
        sounds->PlayMusicAndSyncToTrack(hubSoundtrackData.PartySoundtrack(), PARTY_TRACK, MAIN_TRACK);
        sounds->SetMusicVolume(MAIN_MUSIC_VOLUME, MAIN_TRACK);
    }
}

void PartySequenceController::LowerBall() {
    tween::LocalMoveY(_discoBall->GetNode(), DISCO_BALL_APPEAR_Y, DISCO_BALL_DESCENT_TIME).SetEase(Ease::OutQuad);
    _discoBall->PlayAppearAnimation();
    // The offsets add up to a height of 6 - 0.5 = 5.5 and a depth of 13.25 + 0.05 - 2.5 = 10.8,
    // while x comes from the area.
    fxManager->PlayEffect(EffectType::CloudTransition, AboveArea(PARTY_FX_SHIFTED_POSITION + CLOUD_FX_POSITION_OFFSET));
    PlaySound(PartySound::PartyStart, partySounds, SoundPosition(), PARTY_START_VOLUME);
    PlaySound(PartySound::Cheer, partySounds, SoundPosition());
}

void PartySequenceController::EndMainParty() {
    WorldFade().Hide();
    // The delay is 10 + 1 = 11 seconds, the wait before RaiseBall plus the ascent. It is set
    // before the event, whose listeners receive the same area.
    CelebrationArea().SetResetDelay(DISCO_BALL_HIDE_DELAY + DISCO_BALL_ASCENT_TIME);
    OnSequenceEndedEvent(true, true);
}

Seconds PartySequenceController::RaiseBall() {
    tween::MoveY(_discoBall->GetNode(), DISCO_BALL_POSITION.y, DISCO_BALL_ASCENT_TIME).SetEase(Ease::OutQuad);
    PlaySound(PartySound::DiscoBallHide, partySounds, _discoBall->GetNode().Position());
    // The caller waits for this length before ClearAway destroys the ball.
    return _discoBall->GetAnimatorOfType<DiscoBallAnimator>()->PlayHideAnimation();
}

/// It also runs when the scene is left in mid-party, since the music tracks outlive the scene.
void PartySequenceController::ClearAway() {
    // The member is emptied first, so a second call, such as OnDestroy after a finished party,
    // returns below and leaves the music alone.
    const Ref<Decoration> ball = std::exchange(_discoBall, nullptr);
    if (!ball) {
        return;
    }
    ball->GetNode().Destroy();
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopMusic(PARTY_TRACK);
        sounds->SetMusicVolume(1, MAIN_TRACK);
    }
}

// The x of the argument is dropped: with an area offset of 4, PARTY_FX_POSITION gives (4, 6,
// 13.25).
Vec3 PartySequenceController::AboveArea(Vec3 position) const {
    return {CelebrationArea().Offset().x, position.y, position.z};
}

Vec3 PartySequenceController::SoundPosition() const {
    return {CelebrationArea().Offset(), 0};
}

} // namespace lumbrook::hub
