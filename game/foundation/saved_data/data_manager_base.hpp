#pragma once

#include "game/foundation/saved_data/saved_data_helper.hpp"

namespace lumbrook {

/// Base of the managers that exist once per hub area. They read their keys when they are made and write a key as
/// soon as it changes; an operation whose name ends in AndDontSave changes memory only, and the matching save follows.
class DataManagerBase {
public:
    HubAreaType HubType() const { return _hubType; }

    /// The area's key for a member of the manager's `SaveDataKeys`.
    template <class SaveDataKeys>
    std::string GetSaveKey(SaveDataKeys key) const {
        return SavedDataHelper::AreaSaveKey(key, _hubType);
    }

protected:
    explicit DataManagerBase(HubAreaType area) : _hubType(area) {}

private:
    HubAreaType _hubType;
};

} // namespace lumbrook
