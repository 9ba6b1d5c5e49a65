#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

/// Counts presses in a row on its invisible rectangle. It only watches: the touches still reach the game.
class ActionButton final : public engine::ui::WithRect<> {
public:
    int ActionsCounted() const { return _actionsCounted; }
    void Reset() { _actionsCounted = 0; }

    void OnUpdate() override;

private:
    int _actionsCounted = 0;
};

} // namespace quillora::debug
