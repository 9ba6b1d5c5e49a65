#pragma once

#include "game/hub/characters/states/char_state_base.hpp"

namespace lumbrook::hub {

/// Dangles from the finger, and is smitten while held over a merge partner.
class DragState final : public CharStateBase {
public:
    DragState(CharControllerBase& character, const CharacterSoundsPackData& charSoundsPack)
        : CharStateBase(character), _charSoundsPack(charSoundsPack), _spineTransform(Body()) {}

    void Enter() override;
    void Exit() override;

private:
    void ShowWhenDragged(engine::Event<bool>& overlapEvent, CharAnimations animation);
    void Show(CharAnimations animation);

    const CharacterSoundsPackData& _charSoundsPack;
    /// The skeleton's node, which is lifted while the character's own stays where the finger is.
    engine::Node& _spineTransform;
};

} // namespace lumbrook::hub
