/*
 * Plays a grid of frames in one of two ways. In MonoUpdate mode OnUpdate moves a fractional frame
 * counter and hands each new value to the renderer; in Shader mode it hands over the speed once
 * and leaves the renderer to run. PlaySequence only rewinds the counter and sets the playing flag,
 * so the first frame is drawn by the next OnUpdate.
 */
#include "game/foundation/animation/sprite_sheet_animation.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/time.hpp"

#include <algorithm>

namespace lumbrook {

using namespace engine;

SpriteSheetAnimation::SpriteSheetAnimation(const Definition& definition)
    : _definition(definition), _renderer(GetNode().Add<SpriteRenderer>(definition.sheet)),
      _lastUpdateMode(definition.updateMode) {
    _renderer.SetBillboard(definition.billboard);
    ResetFrames();
    SetRendererVisible(false);
}

void SpriteSheetAnimation::PlaySequence() {
    if (!_isBeingDestroyed && GetNode().IsActiveInScene()) {
        ResetFrames();
        _isPlaying = true;
    }
}

void SpriteSheetAnimation::SetUpdateMode(SpriteSheetUpdateModes mode) {
    _definition.updateMode = mode;
}

void SpriteSheetAnimation::OnActivate() {
    if (_definition.updateMode == SpriteSheetUpdateModes::MonoUpdate && _definition.playOnAwake && !_isPlaying) {
        PlaySequence();
    } else {
        // Shader mode ends here too, and is started by the next OnUpdate instead.
        ResetFrames();
    }
}

void SpriteSheetAnimation::OnDeactivate() {
    // With the flag cleared, the Shader branch of OnUpdate hands the flip book over again after
    // the next activation.
    _isPlaying = false;
    SetRendererVisible(false);
}

void SpriteSheetAnimation::OnUpdate() {
    if (_isBeingDestroyed) {
        return;
    }
    // A new mode takes effect here, on the update after SetUpdateMode, and drops any run in
    // progress.
    if (_definition.updateMode != _lastUpdateMode) {
        _isPlaying = false;
        ResetFrames();
        ShowFrame();
        _lastUpdateMode = _definition.updateMode;
    }
    if (_definition.updateMode == SpriteSheetUpdateModes::Shader) {
        if (!_isPlaying) {
            _isPlaying = true;
            _definition.isLooping = true;
            ShowFrame();
        }
        return;
    }
    if (!_isPlaying) {
        return;
    }
    if (_currentFrame < _customFramesLength) {
        if (_currentFrame != _lastFrame) {
            // A negative endFrameOffset makes the run longer than the grid: 4 by 4 cells with -4
            // give 20 frames, and 16 to 19 pass with the renderer hidden, as a pause.
            if (_currentFrame < _initialFramesLength) {
                ShowFrame();
            } else {
                SetRendererVisible(false);
            }
            _lastFrame = _currentFrame;
        }
        _currentFrame += Time::Delta() * _definition.animationSpeed;
    } else if (_definition.isLooping) {
        // Only rewinds; frame 0 is drawn on the following update.
        ResetFrames();
    } else {
        CompleteSequence();
    }
}

void SpriteSheetAnimation::ResetFrames() {
    const int cells = _definition.cellSize.x * _definition.cellSize.y;
    _currentFrame = 0;
    _lastFrame = -1;
    _initialFramesLength = static_cast<float>(cells);
    // An offset larger than the grid gives a run of no frames, which ends without drawing.
    _customFramesLength = static_cast<float>(std::max(0, cells - _definition.endFrameOffset));
}

void SpriteSheetAnimation::ShowFrame() {
    if (_isBeingDestroyed) {
        return;
    }
    const bool runsByItself = _definition.updateMode == SpriteSheetUpdateModes::Shader;
    _renderer.SetFlipBook(FlipBook{.columns = _definition.cellSize.x,
                                   .rows = _definition.cellSize.y,
                                   .frame = _currentFrame,
                                   .framesPerSecond = runsByItself ? _definition.animationSpeed : 0,
                                   .unusedCells = _definition.endFrameOffset});
    SetRendererVisible(true);
}

void SpriteSheetAnimation::SetRendererVisible(bool visible) {
    if (_renderer.IsEnabled() != visible) {
        _renderer.SetEnabled(visible);
    }
}

void SpriteSheetAnimation::CompleteSequence() {
    _isPlaying = false;
    switch (_definition.onCompleteAction) {
    case SpriteSheetActions::None: SetRendererVisible(false); break;
    case SpriteSheetActions::Deactivate: GetNode().SetActive(false); break;
    case SpriteSheetActions::Destroy:
        // Set before the node is destroyed, so that PlaySequence, OnUpdate and ShowFrame do
        // nothing from here on.
        _isBeingDestroyed = true;
        GetNode().Destroy();
        break;
    case SpriteSheetActions::Callback:
        // A handler may call PlaySequence. The hiding below then lasts only until the next update,
        // which draws frame 0 because _lastFrame is back at -1.
        Completed.Raise();
        SetRendererVisible(false);
        break;
    }
}

} // namespace lumbrook
