#include "game/foundation/intro/loader.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton_renderer.hpp"
#include "engine/ui/graphics/image.hpp"
#include "game/foundation/shared/temp_data_manager.hpp"
#include "game/foundation/tracking/tracking_manager.hpp"
#include "game/foundation/utils/refresh_rate_utility.hpp"
#include "maker/base/indicators/indicator_manager.hpp"

namespace lumbrook {
namespace {

using namespace engine;

} // namespace

void Loader::OnCreate() {
    RefreshRateUtility::SetRefreshRate();
    _progressBar.SetFillAmount(_progressValue);
    _progressBarHolder.SetActive(false);
    _skeletonAnimation.Tracks().Play(0, _startAnimation, false);
    _skeletonAnimation.Tracks().Queue(0, _idleAnimation, true).OnStart(this, [this] {
        _progressBarHolder.SetActive(true);
        StartRoutine(LoadIntro());
    });
    // It plays past the mixer groups, which the title screen has yet to set from the saved switches.
    if (quillora::IndicatorManager::GetController(quillora::IndicatorType::Sounds).Value()) {
        Audio::PlayOnce(AudioClip::Load("logo/Logo"));
    }
}

Routine Loader::LoadIntro() {
    co_await NextFrame();
    Scenes::LoadHeldBack(NameOf(SCENE_TO_LOAD));

    // The bar creeps after the load, and once that is ready closes in faster and faster, so it never jumps.
    while (_progressBar.FillAmount() < 1) {
        _progressValue = Clamp01(Scenes::LoadProgress() / Scenes::HELD_PROGRESS);
        if (_progressValue < 1) {
            _timer = 0;
        }
        _timer += Time::Delta();
        _progressBar.SetFillAmount(Lerp(_progressBar.FillAmount(), _progressValue, _timer));
        co_await NextFrame();
    }
    Scenes::AllowActivation();
    TrackingManager::TrackPreviousScene(Scene::QuillIntro);
    TempDataManager::Instance().CurrentScene = SCENE_TO_LOAD;
}

} // namespace lumbrook
