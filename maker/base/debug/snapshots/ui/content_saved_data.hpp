#pragma once

#include "engine/core/enum_names.hpp"
#include "maker/base/debug/snapshots/ui/message_text.hpp"

namespace quillora::debug {

class ConfirmationDialogPopup;
class CreateSnapshotPopup;
class LoginForm;
class SavedDataSnapshotEntry;

/// What the layout gives the saved-data tab.
struct ContentSavedDataParts {
    SnapshotStorageType storage_type;
    engine::ui::Text& info_text;
    engine::Node& snapshots_group;
    engine::ui::DropDown& sort_parameter_dropdown;
    engine::ui::DropDown& sort_order_dropdown;
    engine::ui::Button& refresh_entries_button;
    ConfirmationDialogPopup& popup;
    CreateSnapshotPopup& create_snapshot_popup;
    /// Of the online storage only.
    LoginForm* login_screen = nullptr;
};

/// The snapshots of one storage as a sorted list, with the controller's latest message. Its rows exist while it shows.
class ContentSavedData final : public engine::Component, public ContentSavedDataParts {
public:
    // The options of the two drop-down lists, in their order.
    ENGINE_NESTED_ENUM(SortByParameter, Name, Date);
    ENGINE_NESTED_ENUM(SortByOrder, ASC, DSC);

    using Definition = ContentSavedDataParts;

    explicit ContentSavedData(const Definition& parts);

    /// The question that the rows ask before a deletion.
    ConfirmationDialogPopup& GetPopup() { return popup; }

    void OnResetClicked();
    void OnRefreshEntriesClicked();
    void OnSortByChanged() { Sort(); }

    void OnActivate() override;
    void OnDeactivate() override;

    /// Lists the snapshots again; a later listing replaces the rows of an earlier one.
    engine::Routine CreateSnapshotEntries();
    void DestroySnapshotEntries();
    /// By the two drop-down lists.
    void Sort();
    engine::Routine OnSaveSnapshot(std::string name);
    void OnSnapshotDeleted(const GameSnapshot& snapshot);
    void OnReceivedMessage(const SnapshotMessage& message);
    void SetInfoText(std::string_view text, engine::Color color);
    void ResetInfoText();

    /// In the order shown.
    std::vector<SavedDataSnapshotEntry*> entries;

private:
    /// Lists the snapshots while the tab is shown.
    void Refresh();
    SavedDataSnapshotEntry& AddEntry(const GameSnapshot& snapshot);
};

} // namespace quillora::debug
