#pragma once

#include "engine/ui/rect_transform.hpp"

namespace quillora::debug {

/// Counts presses in a row on its invisible rectangle. It only watches: the touches still reach the game.
class ActionButton final : public engine::ui::WithRect<> {
public:
    /// Presses in a row so far.
    static inline int actions_couted = 0;

    /// The button's rectangle on the screen, from its first frame.
    engine::ui::RectTransform* rect_transform = nullptr;

    static void Reset() { actions_couted = 0; }

    void OnFirstRun() override {
        rect_transform = &GetRect();
        Reset();
    }
    void OnUpdate() override;
};

} // namespace quillora::debug
