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

    SavedDataSnapshotEntry& Init(ContentSavedData& content, const GameSnapshot& snapshot);
    void UpdateUI();
    const std::optional<GameSnapshot>& GetSnapshot() const { return _snapshot; }

    void OnClickLoad();
    void OnClickDelete();

private:
    Definition _parts;
    /// The tab whose list holds the row, and outlives it.
    ContentSavedData* _content = nullptr;
    std::optional<GameSnapshot> _snapshot;
    ConfirmationDialogPopup* _confirmationPopup = nullptr;
};

} // namespace quillora::debug
