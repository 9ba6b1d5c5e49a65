#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/shared/enums.hpp"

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
        : _logo(logo), _progressBarHolder(progressBarHolder), _progressBar(progressBar) {}

    void OnCreate() override;

private:
    engine::Routine LoadIntro();

    engine::SkeletonRenderer& _logo;
    engine::Node& _progressBarHolder;
    engine::ui::Image& _progressBar;
};

} // namespace lumbrook
