#pragma once

#include "engine/ui/graphics/image.hpp"
#include "engine/ui/graphics/text.hpp"
#include "engine/ui/widgets/button.hpp"

namespace standins {

/// A part of the picture that swings to and fro about its place.
struct Sway {
    engine::ui::RectTransform* rect = nullptr;
    engine::Vec2 reach{0};
    float degrees = 0;
    /// Radians a second.
    float speed = 1;
    float phase = 0;
    engine::Vec2 rest{0};
    float restDegrees = 0;
};

struct FullScreenAdParts {
    engine::Node& root;
    engine::ui::Button& picture;
    engine::ui::Button& close;
    engine::ui::Image& ring;
    engine::ui::Text& seconds;
    /// Takes the countdown's place at its end.
    engine::Node& done;
    std::vector<Sway> sways;
};

struct SmallAdParts {
    engine::Node& root;
    engine::ui::Button& picture;
};

FullScreenAdParts BuildFullScreenAd(engine::Node& parent, bool rewarded);
SmallAdParts BuildBannerAd(engine::Node& parent, bool atTop);
SmallAdParts BuildPanelAd(engine::Node& parent, engine::Vec2 offset);

} // namespace standins
