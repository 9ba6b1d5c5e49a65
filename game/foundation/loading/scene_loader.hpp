#pragma once

#include "engine/core/event.hpp"
#include "game/foundation/shared/enums.hpp"
#include "game/foundation/shared/product_checker.hpp"

namespace lumbrook {

class ISceneLoader {
public:
    virtual void LoadScene(Scene sceneToLoad, bool showForcedAd) = 0;

protected:
    ~ISceneLoader() = default;
};

/// The only way from one scene to the next: behind the loading screen, and with a forced ad where that is allowed.
/// Each scene root holds one. The next scene's root must hide the loading screen, or no later request is heard.
class SceneLoader final : public engine::Tracked, public ISceneLoader {
public:
    /// The change has begun.
    engine::Event<> LoadingScreenActivated;
    /// The scene is fully covered.
    engine::Event<> LoadingScreenShown;
    /// The scene is about to give way to another; not raised when it reloads itself.
    engine::Event<> SceneTracked;

    /// Without a product checker no change shows a forced ad.
    explicit SceneLoader(Scene currentScene, const IProductChecker* productChecker = &ProductChecker())
        : _currentScene(currentScene), _productChecker(productChecker) {}

    /// Ignored while the loading screen is up.
    void LoadScene(Scene sceneToLoad, bool showForcedAd) override;

private:
    void OnLoadingScreenShown();
    bool TryShowForcedAd();
    void LoadSelectedScene();

    Scene _currentScene;
    const IProductChecker* _productChecker;
    Scene _sceneToLoad = Scene::Home;
    bool _isForcedAdShown = false;
};

} // namespace lumbrook
