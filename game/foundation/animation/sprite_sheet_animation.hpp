#pragma once

#include "engine/core/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class SpriteRenderer;
}

namespace lumbrook {

/// Who advances the frames: the component, which can stop at the end, or the renderer, endlessly and for free.
enum class SpriteSheetUpdateModes { MonoUpdate, Shader };
/// What happens after a single run.
enum class SpriteSheetActions { None, Deactivate, Destroy, Callback };

/// Plays a sprite that is a grid of frames. It draws on its own node and is hidden while it does not play.
class SpriteSheetAnimation final : public engine::Component {
public:
    /// What a sheet is made for; nothing holds a sheet to them.
    static constexpr int MAX_SPRITE_SHEET_FRAMES = 256;
    static constexpr float MAX_ANIMATION_SPEED = 100;

    struct Definition {
        engine::Sprite sheet{};
        /// Columns and rows.
        engine::Vec2i cellSize{1, 1};
        SpriteSheetUpdateModes updateMode = SpriteSheetUpdateModes::Shader;
        /// Frames a second.
        float animationSpeed = 30;
        /// Cells left out at the end of the grid.
        int endFrameOffset = 0;
        bool billboard = true;
        /// Script mode; the shader always loops.
        bool isLooping = false;
        /// Script mode: starts whenever the node becomes active.
        bool playOnAwake = false;
        SpriteSheetActions onCompleteAction = SpriteSheetActions::None;
    };

    engine::Event<> Completed;

    explicit SpriteSheetAnimation(const Definition& definition);

    engine::SpriteRenderer& GetRenderer() const { return _renderer; }
    bool IsPlaying() const { return _isPlaying; }
    /// From the first frame. Does nothing on an inactive node.
    void PlaySequence();
    void SetUpdateMode(SpriteSheetUpdateModes mode);

    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    void ResetFrames();
    /// Hands the grid and the frame to the renderer and shows it.
    void ShowFrame();
    void SetRendererVisible(bool visible);
    void CompleteSequence();

    Definition _definition;
    engine::SpriteRenderer& _renderer;
    float _currentFrame = 0;
    float _lastFrame = -1;
    float _initialFramesLength = 0;
    float _customFramesLength = 0;
    bool _isBeingDestroyed = false;
    SpriteSheetUpdateModes _lastUpdateMode;
    bool _isPlaying = false;
};

} // namespace lumbrook
