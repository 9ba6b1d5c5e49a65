#include "game/foundation/animation/sprite_sheet_animation.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/scene/node.hpp"

namespace lumbrook {

using namespace engine;

SpriteSheetAnimation::SpriteSheetAnimation(const Definition& definition)
    : _definition(definition), _renderer(GetNode().Add<SpriteRenderer>(definition.sheet)) {
    _renderer.SetBillboard(definition.billboard);
    _renderer.SetEnabled(false);
}

void SpriteSheetAnimation::PlaySequence() {
    if (GetNode().IsActiveInScene()) {
        _currentFrame = 0;
        _isPlaying = true;
        ShowFrame();
    }
}

void SpriteSheetAnimation::SetUpdateMode(SpriteSheetUpdateModes mode) {
    if (std::exchange(_definition.updateMode, mode) != mode) {
        _isPlaying = false;
        _currentFrame = 0;
        ShowFrame();
    }
}

void SpriteSheetAnimation::OnActivate() {
    if (_definition.playOnAwake) {
        PlaySequence();
    }
}

void SpriteSheetAnimation::OnDeactivate() {
    _isPlaying = false;
    _renderer.SetEnabled(false);
}

void SpriteSheetAnimation::OnUpdate() {
    if (_definition.updateMode == SpriteSheetUpdateModes::Shader) {
        if (!_isPlaying) {
            PlaySequence();
        }
        return;
    }
    if (!_isPlaying) {
        return;
    }
    const int frameCount = _definition.cellSize.x * _definition.cellSize.y - _definition.endFrameOffset;
    if (_currentFrame < static_cast<float>(frameCount)) {
        ShowFrame();
        _currentFrame += Time::Delta() * _definition.animationSpeed;
    } else if (_definition.isLooping) {
        _currentFrame = 0;
    } else {
        CompleteSequence();
    }
}

void SpriteSheetAnimation::ShowFrame() {
    const bool runsByItself = _definition.updateMode == SpriteSheetUpdateModes::Shader;
    _renderer.SetFlipBook(FlipBook{.columns = _definition.cellSize.x,
                                   .rows = _definition.cellSize.y,
                                   .frame = _currentFrame,
                                   .framesPerSecond = runsByItself ? _definition.animationSpeed : 0,
                                   .unusedCells = _definition.endFrameOffset});
    _renderer.SetEnabled(true);
}

void SpriteSheetAnimation::CompleteSequence() {
    _isPlaying = false;
    _renderer.SetEnabled(false);
    switch (_definition.onCompleteAction) {
    case SpriteSheetActions::None: break;
    case SpriteSheetActions::Deactivate: GetNode().SetActive(false); break;
    case SpriteSheetActions::Destroy: GetNode().Destroy(); break;
    case SpriteSheetActions::Callback: Completed.Raise(); break;
    }
}

} // namespace lumbrook
