/*
 * Lifts the body off the character's node and loops a dangling animation, which the merge overlap
 * events swap for another and back. Exit leaves the height as it is, because ReturnFromDragState
 * starts its fall from there.
 */
#include "game/hub/characters/states/drag_state.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds LIFT_TIME = 0.25F;

} // namespace

void DragState::Enter() {
    ShowWhenDragged(_character.MergeOverlapStarted, CharAnimations::OverlapMerge);
    ShowWhenDragged(_character.MergeOverlapEnded, CharAnimations::InAir01);
    _character.Shadow().SetEnabled(true);
    _character.DisableInteractableCollider();
    // Two tweens would pull the same node to different heights, so an earlier one ends first. The
    // lift is added to the present height: from 0.5, an offset of 1 leads to 1.5.
    tween::Kill(_spineTransform);
    tween::LocalMoveY(_spineTransform, _spineTransform.LocalPosition().y + _character.DragOffsetY(), LIFT_TIME);
    Show(CharAnimations::InAir01);
    PlaySound(_character.IsAdult() ? CharacterSounds::AdultTap : CharacterSounds::BlobTap, _charSoundsPack,
              _spineTransform.Position());
}

void DragState::Exit() {
    // Left subscribed, the handlers would go on playing drag animations over later states.
    _character.MergeOverlapStarted.Unsubscribe(this);
    _character.MergeOverlapEnded.Unsubscribe(this);
    tween::Kill(_spineTransform);
    _character.EnableInteractableCollider();
}

void DragState::ShowWhenDragged(Event<bool>& overlapEvent, CharAnimations animation) {
    overlapEvent.Subscribe(this, [this, animation](bool isDragged) {
        if (isDragged) {
            Show(animation);
        }
    });
}

void DragState::Show(CharAnimations animation) {
    _animator.FadeOutBody();
    _animator.PlayLoop(animation);
}

} // namespace lumbrook::hub
