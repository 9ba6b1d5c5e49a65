#pragma once

#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"
#include "maker/base/debug/tab_widgets.hpp"

namespace quillora::debug {

using SnapshotMessage = GameSnapshotController::Message;

inline engine::Color GetTextColor(SnapshotMessage::Type type) {
    switch (type) {
    case SnapshotMessage::Type::Success: return tab::GREEN;
    case SnapshotMessage::Type::Warning: return tab::YELLOW;
    case SnapshotMessage::Type::Error: return tab::RED;
    default: return engine::colors::WHITE;
    }
}

inline void ShowMessage(engine::ui::Text& label, const SnapshotMessage& message) {
    label.SetText(message.text);
    label.SetColor(GetTextColor(message.type));
}

} // namespace quillora::debug
