#pragma once

#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/sound/sounds_pack_data.hpp"
#include "game/foundation/sound/soundtrack_data.hpp"
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

namespace lumbrook {

class IntroSceneAnimator;

/// The root of the title screen. The club's panel stands over it, and that panel's Play button starts the game.
class IntroSceneManager final : public AspectRatioManager {
public:
    // The picture covers screens up to the first aspect. Beyond it the picture grows and sinks, by these amounts at the
    // second.
    static constexpr float MAX_UNADJUSTED_ASPECT = 2.334f;
    static constexpr float MAX_ADJUSTED_ASPECT = 2.778f;
    static constexpr float REFERENCE_SCALE_AT_MAX = 1.185f;
    static constexpr float REFERENCE_OFFSET_AT_MAX = -78;

    IntroSceneManager(Definition fitting, engine::Node& background, IntroSceneAnimator& introSceneAnimator)
        : AspectRatioManager(std::move(fitting)), _background(background), _introSceneAnimator(introSceneAnimator) {}

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void UpdateAssets() override;
    void LoadGame();

    engine::Node& _background;
    /// The title screen's music and ambience, and its interface sounds.
    SceneSoundtrackData _soundtrackData = SceneSoundtrack(Scene::Intro);
    const UISoundsPackData& _soundsPack = UISoundsPackData::Get();
    IntroSceneAnimator& _introSceneAnimator;
    SceneLoader _sceneLoader{Scene::Intro};
};

} // namespace lumbrook
