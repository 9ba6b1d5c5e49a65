/*
 * Carries out a change of scene in fixed steps: silence the old one, cover the screen, perhaps
 * show an ad, load. LoadScene records the request and starts the fade; the rest runs from
 * callbacks, first when the loading screen has fully faded in and then, if an ad came up, from the
 * ad. The routes with and without an ad both end in LoadSelectedScene.
 */
#include "game/foundation/loading/scene_loader.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/loading/transition_controller.hpp"
#include "game/foundation/sound/sound_manager.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/foundation/utils/enum_converter.hpp"
#include "maker/base/ads/ad_location.hpp"
#include "maker/base/ads/ad_services.hpp"

namespace lumbrook {
namespace {

// Goes by the scene being left, not the one ahead. Other scenes give nullopt: the ad may still
// show, but no placement is tracked.
std::optional<ForcedAdPlacement> PlacementOnLeaving(Scene scene) {
    if (scene == Scene::ClawMinigame) {
        return ForcedAdPlacement::ClawMinigameEnd;
    }
    if (scene == Scene::Map) {
        return ForcedAdPlacement::MapEnd;
    }
    HubAreaType hub{};
    return EnumConverter::HubFromScene(scene, hub) ? std::optional(ForcedAdPlacement::HubEnd) : std::nullopt;
}

void SilenceScene() {
    StopBackgroundTracks();
    if (SoundManager* sounds = SoundManager::Instance()) {
        sounds->StopAllSounds();
        sounds->FadeOutSfx();
    }
}

} // namespace

void SceneLoader::LoadScene(Scene sceneToLoad, bool showForcedAd) {
    TransitionController& screen = TransitionController::Instance();
    // Checked before anything is stored, so a second request cannot redirect a change already
    // under way.
    if (screen.ScreenVisible()) {
        return;
    }
    _sceneToLoad = sceneToLoad;
    _isForcedAdShown = showForcedAd && _productChecker != nullptr && !_productChecker->IsNoAdsEnabled();
    SilenceScene();
    LoadingScreenActivated.Raise();
    // The loading screen outlives this scene's loader, so the callback is tied to the loader's
    // lifetime.
    screen.ShowLoadingScreen(sceneToLoad, engine::WhileAlive(this, [this] { OnLoadingScreenShown(); }));
}

void SceneLoader::OnLoadingScreenShown() {
    LoadingScreenShown.Raise();
    // True from TryShowForcedAd means that loading is left to the ad's callback; loading here as
    // well would do it twice.
    if (!_isForcedAdShown || !TryShowForcedAd()) {
        LoadSelectedScene();
    }
}

bool SceneLoader::TryShowForcedAd() {
    using namespace quillora;
    // The callback ignores its result and loads the scene either way.
    if (!AdServices::ShowAd(AdLocation::KEYWORD_BRANCH_START_END, *this, [this](bool) { LoadSelectedScene(); })) {
        return false;
    }
    if (const std::optional<ForcedAdPlacement> placement = PlacementOnLeaving(_currentScene)) {
        TrackingManager::TrackForcedAd(*placement);
    }
    return true;
}

void SceneLoader::LoadSelectedScene() {
    _isForcedAdShown = false;
    // A reload, such as Map to Map, skips the tracking but still kills the tweens and loads.
    if (_currentScene != _sceneToLoad) {
        TrackingManager::TrackPreviousScene(_currentScene);
        SceneTracked.Raise();
        engine::Log::Info("[SCENE LOADER]: Tracked previous scene before loading. Previous scene: {}, next scene: {}.",
                          _currentScene, _sceneToLoad);
    }
    // Done before the load so that no tween goes on working on nodes of the old scene.
    engine::tween::KillAll();
    TransitionController::LoadScene(_sceneToLoad);
}

} // namespace lumbrook
