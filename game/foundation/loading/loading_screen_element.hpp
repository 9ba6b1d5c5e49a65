#pragma once

#include "engine/scene/component.hpp"
#include "game/foundation/loading/loading_screen_data.hpp"

namespace engine::ui {
class Image;
}

namespace lumbrook {

/// One stop-motion picture of a loading screen.
class LoadingScreenElement final : public engine::Component {
public:
    LoadingScreenElement();

    /// Shows the first frame.
    void SetData(LoadingScreenElementData data);
    void SetAlpha(float alpha);
    /// After the last frame comes the first.
    void TrySetNextFrame();

private:
    void UpdateFrame(int frame);

    engine::ui::Image& _image;
    LoadingScreenElementData _loadingScreenElementData;
    int _currentFrameToPick = 0;
    int _currentFrame = 0;
};

} // namespace lumbrook
