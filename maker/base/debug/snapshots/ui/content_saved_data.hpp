#pragma once

#include "engine/core/enum_names.hpp"
#include "maker/base/debug/snapshots/ui/message_text.hpp"

namespace quillora::debug {

class ConfirmationDialogPopup;
class CreateSnapshotPopup;
class LoginForm;

/// The snapshots of one storage as a sorted list, with the controller's latest message. Its rows exist while it shows.
class ContentSavedData final : public engine::Component {
public:
    // The options of the two drop-down lists, in their order.
    ENGINE_NESTED_ENUM(SortByParameter, Name, Date);
    ENGINE_NESTED_ENUM(SortByOrder, ASC, DSC);

    struct Definition {
        SnapshotStorageType storage_type;
        engine::ui::Text& info_text;
        engine::Node& snapshots_group;
        engine::ui::DropDown& sort_parameter_dropdown;
        engine::ui::DropDown& sort_order_dropdown;
        ConfirmationDialogPopup& popup;
        CreateSnapshotPopup& create_snapshot_popup;
        /// Of the online storage only.
        LoginForm* login_screen = nullptr;
    };

    explicit ContentSavedData(const Definition& parts);

    void OnResetClicked();
    void OnRefreshEntriesClicked();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Entry {
        GameSnapshot snapshot;
        engine::Node* row;
    };

    void Refresh();
    engine::Routine CreateSnapshotEntries();
    void DestroySnapshotEntries();
    void AddEntry(const GameSnapshot& snapshot);
    void Sort();
    engine::Routine OnSaveSnapshot(std::string name);
    void OnSnapshotDeleted(const GameSnapshot& snapshot);
    void SetInfoText(const SnapshotMessage& message);

    Definition _parts;
    std::vector<Entry> _entries;
};

} // namespace quillora::debug
