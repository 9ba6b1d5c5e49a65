/*
 * Keeps the pairs in memory, copies changes into the preference store at once and writes whole
 * snapshots to the files on a worker. Init joins the two sources: the files win, and the
 * preference store stands in when they give nothing. Setters mark the store as changed, Update
 * counts the time since the first such mark, and Save puts the statistics into the pairs, queues a
 * copy and clears the mark. Writes pass through one queue in which a finished task starts the
 * next; Init and Clear wait for it to empty before they touch the files.
 */
#include "maker/base/saved_data/saved_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ordered_map.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/workers.hpp"
#include "engine/net/http.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/preferences.hpp"
#include "maker/base/analytics/analytics_sdk.hpp"
#include "maker/base/files/task_queues.hpp"
#include "maker/base/saved_data/saved_data_files.hpp"
#include "maker/base/startup/base_settings.hpp"
#include "maker/base/system/math_utils.hpp"
#include "maker/base/system/system_utils.hpp"
#include "maker/base/system/time_utils.hpp"

namespace quillora {
namespace {

using engine::Log;
using engine::Preferences;

constexpr int PLAYER_ID_RANDOM_LENGTH = 13;

constexpr std::string_view KEY_PLAYER_ID = "player_id";
constexpr std::string_view KEY_SESSION_NUM = "session_num";
constexpr std::string_view KEY_TOTAL_PLAY_TIME = "total_play_time";
constexpr std::string_view KEY_FIRST_LAUNCH_TIMESTAMP = "first_launch_timestamp";
constexpr std::string_view KEY_FIRST_LAUNCH_VERSION = "first_launch_version_code";
constexpr std::string_view KEY_LAST_LAUNCH_VERSION = "last_launch_version_code";
// These two live in the preference store alone.
constexpr std::string_view PREFERENCE_DATA_FOLDER = "android_persistentDataPath";
constexpr std::string_view PREFERENCE_HAS_MIRROR = "PlayerPref_has_backup";

using PairMap = engine::OrderedMap<std::string, std::string>;

/// The one queue of `pending_saves`.
const std::string& SavesQueue() {
    static const std::string key = "saved_data";
    return key;
}

void MarkChanged() {
    // Only the first unsaved change restarts the clock, so a steady stream of changes cannot put
    // the autosave off.
    if (!SavedData::has_modifications) {
        SavedData::has_modifications = true;
        SavedData::time_since_first_modification = 0;
    }
}

std::optional<std::string> Find(std::string_view key) {
    // The pairs come first; a key they lack, or any key before they exist, is looked up in the
    // preference store.
    const std::string* value = SavedData::pairs ? SavedData::pairs->Find(key) : nullptr;
    return value ? *value : Preferences::Get(key);
}

SavedPairs CopyOfPairs() {
    const PairMap pairs = SavedData::pairs.value_or(PairMap());
    return {pairs.begin(), pairs.end()};
}

void SendError(const std::string& message) {
    // The counter has no lock, so this must run on the main thread; FilesIn posts it there because
    // a report can come from the worker that is writing.
    if (SavedData::error_counter >= SavedData::ERROR_LIMIT) {
        return;
    }
    ++SavedData::error_counter;
    const std::string query = engine::EncodeQuery({{"title", "test"},
                                                   {"bundle_id", SystemUtils::GetBundleID()},
                                                   {"param1", "saved_data_error_v2"},
                                                   {"param2", "error_message"},
                                                   {"event_data", message}});
    engine::Http::Send({.url = BaseSettings::Current().event_url + "/v3/insert/temp_event?" + query});
}

SavedDataFiles FilesIn(std::string folder) {
    return SavedDataFiles(std::move(folder), [](const std::string& message) {
        Log::Error("{}", message);
        engine::Workers::PostToMain([message] { SendError(message); });
    });
}

// The task owns its pairs and its folder, so the game may go on changing the store while the write
// waits.
void QueueWrite(SavedPairs pairs, std::string_view sub_folder = {}) {
    SavedData::AddTaskToList(
        [files = FilesIn(engine::paths::Files(sub_folder)), pairs = std::move(pairs)] { files.SaveToFile(pairs); });
}

void ReportRecovery(std::string cause) {
    if (IAnalyticsSdk::installed) {
        IAnalyticsSdk::installed->LogEvent({"saved_data_recovered", {{"error_cause", std::move(cause)}}});
    }
}

/// The files of the data folder; if that folder has moved and they were left behind, those of the old one.
SavedDataFiles LocateFiles() {
    const std::string folder = engine::paths::Files();
    // The other writers into this folder count on its being there.
    engine::Files::CreateFolder(folder);
    // With /old recorded and /new current, /old is read only if none of the three files is in
    // /new. The record moves on at once, so this fallback lasts for one start; the Save that ends
    // Init puts the pairs into /new, where the writes go.
    const std::string recorded = Preferences::Get(PREFERENCE_DATA_FOLDER).value_or(folder);
    if (recorded != folder) {
        ReportRecovery("data_path_changed");
    }
    Preferences::Set(PREFERENCE_DATA_FOLDER, folder);
    return FilesIn(FilesIn(folder).AnyExists() ? folder : recorded);
}

/// Otherwise the new files would hold only what changes from now on, and the mirror would stay the one copy of the
/// rest.
void RebuildFromMirror() {
    for (const std::string& key : Preferences::Keys()) {
        // The value is read before operator[] creates the entry, as the right side of an
        // assignment is evaluated first; in the other order GetString would find the new empty
        // text and not the mirror's.
        if (key != PREFERENCE_DATA_FOLDER && key != PREFERENCE_HAS_MIRROR) {
            (*SavedData::pairs)[key] = SavedData::GetString(key);
        }
    }
}

void RestoreStatistics() {
    SavedData::player_id = SavedData::GetString(KEY_PLAYER_ID);
    // A stored 7 makes this session 8, and the Save that ends Init queues the new count at once.
    SavedData::session_num = SavedData::GetInt(KEY_SESSION_NUM) + 1;
    SavedData::total_play_time = SavedData::GetInt(KEY_TOTAL_PLAY_TIME);
    SavedData::first_launch_timestamp = SavedData::GetDouble(KEY_FIRST_LAUNCH_TIMESTAMP);
    SavedData::first_launch_version_code = SavedData::GetInt(KEY_FIRST_LAUNCH_VERSION);
    SavedData::last_launch_version_code = SavedData::GetInt(KEY_LAST_LAUNCH_VERSION);
}

void CreateStatistics(int version_code) {
    Log::Info("SavedData doesn't exist, creating new.");
    const std::int64_t milliseconds = engine::DateTime::UtcNow().UnixMilliseconds();
    // The last three digits of the clock, padded with zeros, lead the random text: at
    // 1700000000042 milliseconds the id begins with 042.
    SavedData::player_id =
        fmt::format("{:03}{}", milliseconds % 1000, SystemUtils::RandomString(PLAYER_ID_RANDOM_LENGTH));
    SavedData::session_num = 1;
    SavedData::total_play_time = 0;
    SavedData::first_launch_timestamp = static_cast<double>(milliseconds) / 1000;
    SavedData::first_launch_version_code = version_code;
    SavedData::last_launch_version_code = version_code;
}

bool AdoptStatistics(const SavedPairs& pairs) {
    const auto text = [&pairs](std::string_view key) {
        const auto pair = std::ranges::find(pairs, key, &SavedPairs::value_type::first);
        return pair == pairs.end() ? std::string() : pair->second;
    };
    const std::string id = text(KEY_PLAYER_ID);
    const std::optional<int> session = engine::ParseInt(text(KEY_SESSION_NUM));
    const std::optional<int> play_time = engine::ParseInt(text(KEY_TOTAL_PLAY_TIME));
    // The fallback of -1 turns unreadable text into a value that the check below refuses.
    const double first_launch = MathUtils::ParseDouble(text(KEY_FIRST_LAUNCH_TIMESTAMP), -1);
    const std::optional<int> first_version = engine::ParseInt(text(KEY_FIRST_LAUNCH_VERSION));
    if (id.empty() || !session || !play_time || first_launch < 0 || !first_version) {
        Log::Error("Failed parsing save parameters");
        return false;
    }
    // Assigned only after everything has parsed, so a refused set leaves the statistics untouched.
    SavedData::player_id = id;
    SavedData::session_num = *session;
    SavedData::total_play_time = *play_time;
    SavedData::first_launch_timestamp = first_launch;
    SavedData::first_launch_version_code = *first_version;
    return true;
}

void SetSaveParameters() {
    SavedData::SetString(KEY_PLAYER_ID, SavedData::player_id);
    SavedData::SetInt(KEY_SESSION_NUM, SavedData::session_num);
    // Stored as whole seconds, 59.6 as 60, while the field keeps its fraction for the rest of the
    // run.
    SavedData::SetInt(KEY_TOTAL_PLAY_TIME, engine::RoundToInt(SavedData::total_play_time));
    SavedData::SetDouble(KEY_FIRST_LAUNCH_TIMESTAMP, SavedData::first_launch_timestamp);
    SavedData::SetInt(KEY_FIRST_LAUNCH_VERSION, SavedData::first_launch_version_code);
}

void Commit(SavedPairs pairs) {
    QueueWrite(std::move(pairs));
    Preferences::Flush();
    // Comes last, because SetSaveParameters has just set the mark through the setters; left
    // standing, it would make each save bring on another autosave.
    SavedData::has_modifications = false;
}

} // namespace

void SavedData::Init() {
    // A write still in the queue could otherwise replace the files while they are being read.
    pending_saves.WaitUntilIdle(SavesQueue());
    error_counter = 0;
    has_modifications = false;
    pairs.emplace();

    const SavedDataFiles files = LocateFiles();
    const bool has_mirror = Preferences::Get(PREFERENCE_HAS_MIRROR).value_or("0") != "0";
    for (const auto& [key, value] : files.Read()) {
        (*pairs)[key] = value;
        // At every start, as a crash between the two writes may have left the mirror behind the file.
        Preferences::Set(key, value);
    }

    const int version_code = SystemUtils::ConvertVersionStringToCode(SystemUtils::GetAppVersion());
    // Decided here, before the lines below fill the pairs and set the mark that a mirror exists.
    first_run = pairs->empty() && !has_mirror;
    if (first_run) {
        CreateStatistics(version_code);
    } else {
        // Works with empty pairs too, since the getters then fall back on the mirror.
        RestoreStatistics();
        if (pairs->empty()) {
            ReportRecovery(files.AnyExists() ? "file_parse_failed" : "file_does_not_exist");
            RebuildFromMirror();
        }
    }
    // Must follow RestoreStatistics, which still needs the version that the previous start stored
    // under this key.
    SetInt(KEY_LAST_LAUNCH_VERSION, version_code);
    // Set before Save, whose flush then takes the mark along.
    Preferences::Set(PREFERENCE_HAS_MIRROR, "1");
    Save();
    initialized = true;
}

void SavedData::Update() {
    const float step = TimeUtils::capped_unscaled_delta_time();
    total_play_time += step;
    if (has_modifications) {
        time_since_first_modification += step;
        // With the default of 1 second and steps of 0.25, a change is saved in the fourth Update
        // after it.
        if (autosave_enabled && time_since_first_modification >= autosave_timeout) {
            Save();
        }
    }
}

bool SavedData::HasKey(std::string_view key) {
    if (!initialized) {
        Init();
    }
    return Find(key).has_value();
}

std::string SavedData::GetString(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

int SavedData::GetInt(std::string_view key, int fallback) {
    return engine::ParseInt(GetString(key)).value_or(fallback);
}

double SavedData::GetDouble(std::string_view key, double fallback) {
    const std::optional<std::string> text = Find(key);
    return text ? MathUtils::ParseDouble(*text, fallback) : fallback;
}

std::string SavedData::GetJSON(std::string_view key, std::string_view fallback) {
    // A mirror may hold JSON with every quote escaped once more. In plain JSON no backslash precedes the first quote.
    const std::string text = GetString(key, fallback);
    // {\"a\":1} has a backslash before its first quote and becomes {"a":1}, while {"a":"x\"y"}
    // begins with a bare quote and is left alone.
    const std::size_t quote = text.find('"');
    const bool escaped = quote != std::string::npos && quote > 0 && text[quote - 1] == '\\';
    return escaped ? engine::ReplaceAll(text, "\\\"", "\"") : text;
}

void SavedData::SetString(std::string_view key, std::string_view value) {
    if (pairs) {
        (*pairs)[std::string(key)] = value;
        Preferences::Set(key, value);
        MarkChanged();
    }
}

void SavedData::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
    // Also before the store is loaded, when the value itself goes nowhere.
    MarkChanged();
}

void SavedData::SetDouble(std::string_view key, double value) {
    SetString(key, fmt::to_string(value));
    MarkChanged();
}

void SavedData::SetJSON(std::string_view key, std::string_view json) {
    // Plain JSON in the pairs and the mirror: escaping its quotes would garble a value with escaped quotes of its own.
    SetString(key, json);
}

void SavedData::DeleteKey(std::string_view key) {
    if (pairs) {
        pairs->erase(std::string(key));
        // Without this, Find would fall back on the mirror and bring the deleted value back.
        Preferences::Delete(key);
        MarkChanged();
    }
}

bool SavedData::Save() {
    // Writing before anything was loaded would put an empty store in place of the player's.
    if (!pairs) {
        return false;
    }
    // Before the copy is taken, so that the file gets the present play time.
    SetSaveParameters();
    Commit(CopyOfPairs());
    return true;
}

bool SavedData::Save(const SavedPairs& given) {
    if (!AdoptStatistics(given)) {
        Log::Error("Failed saving data.");
        return false;
    }
    SetSaveParameters();
    // The file gets exactly the given pairs. Of these only the statistics reach the pairs in
    // memory, through SetSaveParameters.
    Commit(given);
    return true;
}

void SavedData::AddTaskToList(std::function<void()> write) {
    // However the write ends, the next one follows.
    const TaskQueues::Task task{.job = [write = std::move(write)] {
        try {
            write();
        } catch (const std::exception& error) {
            Log::Error("SavedData::SaveToFile: {}", error.what());
        }
        OnOperationEnded();
    }};
    // True means that nothing is ahead in the queue, so the task has to be started here; otherwise
    // the end of the write before it starts it.
    if (pending_saves.Add(SavesQueue(), task)) {
        engine::Workers::Run(task.job);
    }
}

void SavedData::OnOperationEnded() {
    if (const std::optional<TaskQueues::Task> next = pending_saves.Finish(SavesQueue())) {
        engine::Workers::Run(next->job);
    }
}

void SavedData::Export(const std::string& sub_folder) {
    QueueWrite(CopyOfPairs(), sub_folder);
}

void SavedData::Clear() {
    // A write still waiting would otherwise bring the files back after the deletion.
    pending_saves.WaitUntilIdle(SavesQueue());
    FilesIn(engine::paths::Files()).Delete();
    // This also removes the mark that a mirror exists, so an Init that follows with no save in
    // between sees a first run.
    Preferences::DeleteAll();
    Preferences::Flush();
    if (pairs) {
        pairs->clear();
    }
}

void SavedData::SetAutosaveTimeout(double seconds) {
    autosave_timeout = seconds;
}

void SavedData::SetAutosaveState(bool enabled) {
    autosave_enabled = enabled;
}

} // namespace quillora
