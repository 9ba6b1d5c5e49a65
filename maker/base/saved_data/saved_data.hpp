#pragma once

#include "engine/core/ordered_map.hpp"
#include "maker/base/files/task_queues.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillora {

using SavedPairs = std::vector<std::pair<std::string, std::string>>;

/// The one persistent store of the game and of every package: texts under text keys. Every change is mirrored into
/// the engine's preference store and reaches the file about a second later, off the main thread. A read or write
/// before `Init` is a mistake, except for `HasKey`.
class SavedData {
public:
    /// In the persistent data folder. A write lands in the temporary file first; the backup is the main file as it
    /// was before the last replace.
    static constexpr std::string_view SAVED_DATA_FILE = "saved_data.json";
    static constexpr std::string_view SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr std::string_view SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    /// Error reports per run.
    static constexpr int ERROR_LIMIT = 5;

    static inline std::string player_id;
    /// This start found neither a file nor a mirror.
    static inline bool first_run = false;
    static inline int session_num = 0;
    /// Seconds, over all sessions.
    static inline double total_play_time = 0;
    /// Seconds since 1970 UTC.
    static inline double first_launch_timestamp = 0;
    static inline int first_launch_version_code = 0;
    /// Of the previous start.
    static inline int last_launch_version_code = 0;
    static inline bool initialized = false;

    /// Every saved pair, in the order they came. None until `Init` begins.
    static inline std::optional<engine::OrderedMap<std::string, std::string>> pairs;
    /// Seconds from the first unsaved change to the autosave.
    static inline double autosave_timeout = 1;
    static inline bool autosave_enabled = true;
    /// A change waits to be saved.
    static inline bool has_modifications = false;
    /// Unscaled seconds since `has_modifications` became true.
    static inline double time_since_first_modification = 0;
    /// Error reports sent in this run.
    static inline int error_counter = 0;
    /// The file writes, one after the other in the order of the saves; its own lock. It is never destroyed, as a
    /// write may still be ending on its worker while the program exits.
    static inline TaskQueues& pending_saves = *new TaskQueues;

    /// Loads the store and counts a session. It is called again after a snapshot has replaced the files.
    static void Init();
    static void Update();

    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0);
    static std::string GetJSON(std::string_view key, std::string_view fallback = {});

    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetDouble(std::string_view key, double value);
    static void SetJSON(std::string_view key, std::string_view json);
    static void DeleteKey(std::string_view key);

    /// Queues a write of the store.
    static bool Save();
    /// Queues a write of these pairs instead and adopts their launch statistics; false if they hold none.
    static bool Save(const SavedPairs& pairs);
    static void Export(const std::string& sub_folder);
    /// Deletes the files, the mirror and the pairs.
    static void Clear();

    static void SetAutosaveTimeout(double seconds);
    static void SetAutosaveState(bool enabled);

    /// Queues a file write behind those that came before it.
    static void AddTaskToList(std::function<void()> write);

private:
    /// On the thread that ended a write: starts the next.
    static void OnOperationEnded();
};

} // namespace quillora
