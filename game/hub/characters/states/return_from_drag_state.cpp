/*
 * Drops the body from the height the drag left it at, taking longer from higher up, and hands over
 * to Idle on landing.
 */
#include "game/hub/characters/states/return_from_drag_state.hpp"

#include "engine/render/renderers/sprite_renderer.hpp"
#include "game/foundation/sound/sound_manager_extensions.hpp"

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr Seconds SHORTEST_FALL = 0.01F;
constexpr Seconds FALL_TIME_FROM_ONE_UNIT = 0.2F;

} // namespace

void ReturnFromDragState::Enter() {
    _dragReturnStartY = Body().LocalPosition().y;
    // From a height of 4 the fall takes 0.4 s; halfway, the quadratic ease gives 0.25 and a height
    // of 3. The fixed time for zero height keeps Execute from dividing by zero.
    _fallDuration =
        _dragReturnStartY == 0 ? SHORTEST_FALL : FALL_TIME_FROM_ONE_UNIT * std::sqrt(std::abs(_dragReturnStartY));
    _fallCurrentTime = 0;
}

void ReturnFromDragState::Execute() {
    _fallCurrentTime += Time::Delta();
    const float fallen = Evaluate(_dragReturnEase, _fallCurrentTime / _fallDuration);
    SetBodyHeight(std::max(0.0F, (1 - fallen) * _dragReturnStartY));
    if (fallen >= 1) {
        _character.Shadow().SetEnabled(false);
        // Comes before Idle, whose Enter looks up the cell from the character's position.
        _character.PutOnGround();
        PlaySound(CharacterSounds::Drop, _charSoundsPack, _character.Position());
        _character.ChangeState(CharState::Idle);
    }
}

} // namespace lumbrook::hub
