/*
 * Runs the title screen from creation to the start of the game. Creation opens the club's panel,
 * the first run hides the loading screen, starts the sound and dresses the characters, and each
 * update drives the animator. The panel's Play button leads to LoadGame. Overrides that extend
 * AspectRatioManager call its version first.
 */
#include "game/foundation/intro/intro_scene_manager.hpp"

#include "engine/scene/node.hpp"
#include "game/foundation/intro/intro_scene_animator.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/saved_data/saved_data_manager.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "game/foundation/utils/math_helper.hpp"
#include "game/foundation/utils/subscription_placement.hpp"
#include "maker/base/indicators/indicator_manager.hpp"
#include "maker/club/panel/subscription_root.hpp"

namespace lumbrook {
namespace {

using namespace quillora;
using namespace quillora::subscription;

bool IsSwitchedOn(IndicatorType type) {
    return IndicatorManager::GetController(type).Value();
}

} // namespace

void IntroSceneManager::OnCreate() {
    AspectRatioManager::OnCreate();
    SubscriptionRoot::SetBackgroundOverlayEnabled(false);
    SubscriptionRoot::Open(ContentTabType::None, SubscriptionButtonPlacement::intro,
                           std::string(lumbrook::SubscriptionPlacement::INTRO));
}

void IntroSceneManager::OnActivate() {
    AspectRatioManager::OnActivate();
    // The event is static and does not belong to this scene, so OnDeactivate must undo this, or a
    // click could reach a manager that is no longer active.
    SubscriptionRoot::PlayButtonClicked.Subscribe(this, &IntroSceneManager::LoadGame);
}

void IntroSceneManager::OnDeactivate() {
    AspectRatioManager::OnDeactivate();
    SubscriptionRoot::PlayButtonClicked.Unsubscribe(this);
}

void IntroSceneManager::OnFirstRun() {
    TransitionController::Instance().TryHideLoadingScreen();
    // The levels come from the saved switches and are set before the tracks start; the other way
    // round, music that is switched off could be heard for a moment.
    SoundManager::Instance()->InitSoundLevels(IsSwitchedOn(IndicatorType::Sounds), IsSwitchedOn(IndicatorType::Music));
    PlayBackgroundTracks(_soundtrackData);
    _introSceneAnimator.SetPartySkinsForPombles();
}

void IntroSceneManager::OnUpdate() {
    _introSceneAnimator.ManualUpdate();
}

void IntroSceneManager::UpdateAssets() {
    AspectRatioManager::UpdateAssets();
    // Up to 2.334 the max holds the excess at 0, which gives scale 1 and no offset. An aspect of
    // 2.556 lies halfway to 2.778: the excess is 0.5, the scale 1.0925 and the offset -39.
    const float aspect = std::max(CurrentAspect(), MAX_UNADJUSTED_ASPECT);
    const float excess = MathHelper::Remap(aspect, MAX_UNADJUSTED_ASPECT, MAX_ADJUSTED_ASPECT, 0, 1);
    _background.SetLocalScale(engine::LerpUnclamped(1.0f, REFERENCE_SCALE_AT_MAX, excess));
    _background.SetLocalPosition({0, REFERENCE_OFFSET_AT_MAX * excess, 0});
}

void IntroSceneManager::LoadGame() {
    // The area in the saved player data decides which scene the Play button opens.
    _sceneLoader.LoadScene(EnumConverter::SceneFromHub(PlayerData().CurrentArea()), false);
    PlaySound(UISounds::Click, _soundsPack);
}

} // namespace lumbrook
