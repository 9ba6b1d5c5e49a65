#pragma once

#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

using SnapshotMessage = GameSnapshotController::Message;

inline void ShowMessage(engine::ui::Text& label, const SnapshotMessage& message) {
    label.SetText(message.text);
    label.SetColor(message.GetTextColor());
}

} // namespace quillora::debug
