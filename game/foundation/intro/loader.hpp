#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/time.hpp"
#include "game/foundation/shared/enums.hpp"

#include <string>

namespace engine {
class SkeletonRenderer;
namespace ui {
class Image;
}
} // namespace engine

namespace lumbrook {

/// The first thing on the screen: it plays the logo, then fills a bar while the title screen loads.
class Loader final : public engine::Component {
public:
    static constexpr Scene SCENE_TO_LOAD = Scene::Intro;

    Loader(engine::SkeletonRenderer& logo, engine::Node& progressBarHolder, engine::ui::Image& progressBar)
        : _skeletonAnimation(logo), _progressBarHolder(progressBarHolder), _progressBar(progressBar) {}

    void OnCreate() override;

private:
    engine::Routine LoadIntro();

    engine::SkeletonRenderer& _skeletonAnimation;
    engine::Node& _progressBarHolder;
    engine::ui::Image& _progressBar;
    /// The logo's entrance, and the loop that follows it and starts the load.
    std::string _startAnimation = "Start";
    std::string _idleAnimation = "Idle";
    /// The share of the load, from 0 to 1, that the bar moves towards.
    float _progressValue = 0;
    /// How long the load has stood ready; the bar closes in on it by this much each frame.
    engine::Seconds _timer = 0;
};

} // namespace lumbrook
