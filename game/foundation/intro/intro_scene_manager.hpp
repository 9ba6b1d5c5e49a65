#pragma once

#include "game/foundation/loading/scene_loader.hpp"
#include "game/foundation/ui/fitting/aspect_ratio_manager.hpp"

namespace lumbrook {

class IntroSceneAnimator;

/// The root of the title screen. The club's panel stands over it, and that panel's Play button starts the game.
class IntroSceneManager final : public AspectRatioManager {
public:
    IntroSceneManager(Definition fitting, engine::Node& background, IntroSceneAnimator& animator)
        : AspectRatioManager(std::move(fitting)), _background(background), _animator(animator) {}

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    void UpdateAssets() override;
    void LoadGame();

    engine::Node& _background;
    IntroSceneAnimator& _animator;
    SceneLoader _sceneLoader{Scene::Intro};
};

} // namespace lumbrook
