#pragma once

#include "maker/base/debug/snapshots/ui/message_text.hpp"

namespace quillora::debug {

class ConfirmationDialogPopup;
class ContentSavedData;

/// One snapshot's row of the Saved Data tab: its date and name, a button that loads it at once and one that deletes it
/// after a question.
class SavedDataSnapshotEntry final : public engine::Component {
public:
    struct Definition {
        engine::ui::Text& label;
        engine::ui::Button& load_button;
        engine::ui::Button& delete_button;
    };

    explicit SavedDataSnapshotEntry(const Definition& parts);

    engine::ui::Text& label;
    engine::ui::Button& load_button;
    engine::ui::Button& delete_button;

    SavedDataSnapshotEntry& Init(ContentSavedData& tab, const GameSnapshot& shown);
    void UpdateUI();
    const std::optional<GameSnapshot>& GetSnapshot() const { return snapshot; }

    void OnClickLoad();
    void OnClickDelete();

private:
    /// The tab whose list holds the row, and outlives it.
    ContentSavedData* content = nullptr;
    std::optional<GameSnapshot> snapshot;
    ConfirmationDialogPopup* confirmation_popup = nullptr;
};

} // namespace quillora::debug
