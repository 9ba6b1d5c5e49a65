/*
 * Copies the saved files into named folders, and puts them back or deletes such a folder on
 * request. Creating, loading and removing split by storage type: local snapshots are handled on
 * the disk here, online ones by a task of SnapshotClient. One exclusion list decides both what a
 * snapshot takes and what a reset deletes, so the snapshots folder itself is touched by neither. A
 * local load checks the record, finishes queued writes, clears the files, copies the snapshot into
 * their place and then initialises SavedData again.
 */
#include "maker/base/debug/snapshots/game_snapshot_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/runtime_folder.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/workers.hpp"
#include "engine/storage/file_name.hpp"
#include "engine/storage/files.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"
#include "maker/base/debug/tab_widgets.hpp"
#include "maker/base/saved_data/saved_data.hpp"
#include "maker/base/subscription/subscription_facade.hpp"

#include <filesystem>
#include <fmt/format.h>

namespace quillora::debug {
namespace {

namespace fs = std::filesystem;
using engine::Log;
using Controller = GameSnapshotController;
using enum Controller::Message::Type;

fs::path SnapshotFolder(const std::string& name) {
    // An empty name would give the snapshots folder itself and an absolute one would replace it,
    // so a name has to be checked before anything is deleted or written here.
    return Controller::snapshots_folder_path() / name;
}

/// Matched against the path below the saved files' folder only: that folder itself may lie anywhere, inside a folder
/// called "cache" too, and would then exclude every file.
bool IsExcluded(const std::string& relativePath) {
    return std::ranges::any_of(Controller::GetFilesExcludePaths(),
                               [&relativePath](std::string_view item) { return engine::Contains(relativePath, item); });
}

/// Every file below the folder.
std::vector<fs::path> FilesBelow(const fs::path& folder) {
    // The list is complete before the callers copy anything, so new files cannot disturb the walk.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

fs::path OriginalLocationOf(const fs::path& snapshotFolder, const fs::path& copy) {
    // The part of the path below the snapshot's folder is kept: levels/1.json in the snapshot goes
    // to levels/1.json below the saved files' folder.
    return engine::paths::Files() / copy.lexically_relative(snapshotFolder);
}

/// Loading and deleting go by the record's folder. Only a folder directly inside the snapshots folder, under a plain
/// name, is one: any other path would restore from, or delete, files outside it.
bool IsSnapshotFolder(const GameSnapshot& snapshot) {
    std::error_code error;
    const fs::path folder = fs::path(snapshot.path).lexically_normal();
    // A path that ends in a separator has no file name, so its parent is the folder that is meant.
    const fs::path named = folder.has_filename() ? folder : folder.parent_path();
    return engine::IsPlainFileName(snapshot.name) && engine::IsPlainFileName(named.filename().string()) &&
           named.parent_path() == Controller::snapshots_folder_path().lexically_normal() &&
           fs::is_directory(named, error);
}

/// A write that is still queued would be missed by a copy, or land on top of what was restored.
void FinishQueuedWrites() {
    engine::Workers::WaitUntilIdle();
}

/// A snapshot's name is one folder directly inside the snapshots folder. A name that is no plain file name ("..", or
/// one with a separator) is refused, as it would copy into, or replace, folders outside it.
bool CheckName(const std::string& name) {
    if (name.empty()) {
        Log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
    } else if (!engine::IsPlainFileName(name)) {
        Log::Warning("GameSnapshotController::CreateSnapshot Invalid game snapshot name provided");
    }
    return engine::IsPlainFileName(name);
}

} // namespace

const std::vector<std::string>& GameSnapshotController::GetFilesExcludePaths() {
    // Built on the first call and then kept. The items are matched as parts of a path, so
    // app_config also covers data/app_config.json.
    if (files_exclude_paths.empty()) {
        files_exclude_paths = {std::string(FOLDER_NAME_GAME_SNAPSHOTS), "app_config"};
        // An empty name is part of every path and would exclude all the files.
        if (const std::optional<std::string> club = SubscriptionFacade::ConfigFileName(); club && !club->empty()) {
            files_exclude_paths.push_back(*club);
        }
        // An item with a slash at its end matches what lies inside such a folder but not the
        // folder's own entry: cache/a.bin is excluded, cache is not.
        files_exclude_paths.insert(files_exclude_paths.end(),
                                   {"cache/", fmt::format("{}/", engine::paths::RUNTIME_FOLDER), "GoogleService-Info",
                                    "vungle_cache/", "no_backup/", ".DS_Store"});
    }
    return files_exclude_paths;
}

fs::path GameSnapshotController::snapshots_folder_path() {
    return engine::paths::Files(FOLDER_NAME_GAME_SNAPSHOTS);
}

void GameSnapshotController::CreateSnapshot(const std::string& name, SnapshotStorageType storage_type) {
    if (storage_type == SnapshotStorageType::Local) {
        CreateSnapshotLocal(name);
    } else if (CheckName(name)) {
        engine::StartAsync(SnapshotClient::Upload(name));
    }
}

void GameSnapshotController::Load(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == SnapshotStorageType::Local) {
        LoadLocal(snapshot);
    } else {
        engine::StartAsync(SnapshotClient::Download(snapshot));
    }
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& snapshot) {
    if (snapshot.storage_type == SnapshotStorageType::Local) {
        RemoveSnapshotLocal(snapshot);
    } else {
        engine::StartAsync(SnapshotClient::Delete(snapshot));
    }
}

engine::Task<std::vector<GameSnapshot>> GameSnapshotController::GetSnapshots(SnapshotStorageType storage_type) {
    if (storage_type == SnapshotStorageType::Local) {
        co_return GetLocalSnapshots();
    }
    auto listing = SnapshotClient::List();
    co_return co_await listing;
}

void GameSnapshotController::ResetSavedData() {
    FinishQueuedWrites();
    SavedData::Clear();
    ClearCachedFiles();
    // Loading a local snapshot resets too, so listeners get this message before the one about the
    // load.
    MessageEvent.Raise({"Saved data resetted", Success});
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& name) {
    if (!CheckName(name)) {
        return;
    }
    FinishQueuedWrites();
    // Makes way for a new snapshot under a name already in use; without it old files would stay,
    // and copy_file would throw on a target that exists.
    fs::remove_all(SnapshotFolder(name));
    fs::create_directories(SnapshotFolder(name));
    CreateLocalSnapshotFiles(name);
}

std::optional<GameSnapshot> GameSnapshotController::GetLocalSnapshot(const std::string& name) {
    const fs::path folder = SnapshotFolder(name);
    if (std::error_code error; !engine::IsPlainFileName(name) || !fs::is_directory(folder, error)) {
        return std::nullopt;
    }
    // Nothing writes into a snapshot after it was made.
    const engine::DateTime created = engine::Files::ModifiedAt(folder).value_or(engine::DateTime());
    return GameSnapshot{SnapshotStorageType::Local, created.ToLocal(), name, folder};
}

std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
    std::vector<GameSnapshot> snapshots;
    try {
        for (const fs::directory_entry& entry : fs::directory_iterator(snapshots_folder_path())) {
            if (const auto snapshot = GetLocalSnapshot(entry.path().filename())) {
                snapshots.push_back(*snapshot);
            }
        }
    } catch (const fs::filesystem_error&) {
        // A snapshots folder that does not exist yet makes the iterator throw, and counts as an
        // empty list.
        return {};
    }
    return snapshots;
}

// The caller answers for the folder: it has to exist and lie where the reset clears nothing, since
// the saved files are gone before it is read.
void GameSnapshotController::RestoreFrom(const std::string& folder) {
    ResetSavedData();
    for (const fs::path& file : FilesBelow(folder)) {
        const fs::path original = OriginalLocationOf(folder, file);
        fs::create_directories(original.parent_path());
        fs::copy_file(file, original, fs::copy_options::overwrite_existing);
    }
    SavedData::Init();
}

// Folders are listed too, each before its contents. If a file passes, so do its parent folders,
// because an item found in a folder's path is also in every path below it; a snapshot can
// therefore create each folder before it copies the files. The list is finished before the callers
// add or delete anything.
std::vector<fs::path> GameSnapshotController::GetCachedFiles() {
    const fs::path folder = engine::paths::Files();
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!IsExcluded(entry.path().lexically_relative(folder))) {
            entries.push_back(entry.path());
        }
    }
    return entries;
}

void GameSnapshotController::ClearCachedFiles() {
    for (const fs::path& entry : GetCachedFiles()) {
        // Folders stay, and with them the excluded files that they may hold.
        if (fs::is_regular_file(entry)) {
            fs::remove(entry);
        }
    }
}

void GameSnapshotController::CreateLocalSnapshotFiles(const std::string& name) {
    for (const fs::path& entry : GetCachedFiles()) {
        if (fs::is_directory(entry)) {
            fs::create_directories(GetFileSnapshotLocation(name, entry));
        } else if (fs::is_regular_file(entry)) {
            fs::copy_file(entry, GetFileSnapshotLocation(name, entry));
        }
    }
    // A folder whose files were all excluded, such as cache, was still created above and is taken
    // out again here.
    RemoveEmptyDirectories(SnapshotFolder(name));
}

fs::path GameSnapshotController::GetFileSnapshotLocation(const std::string& name, const fs::path& source) {
    return SnapshotFolder(name) / source.lexically_relative(engine::paths::Files());
}

fs::path GameSnapshotController::GetFileOriginalLocation(const std::string& name, const fs::path& copy) {
    return OriginalLocationOf(SnapshotFolder(name), copy);
}

// Works from the inside out: if a/b/c is empty and nothing else is in a or b, c goes first, then
// b, then a. The root stays, so a snapshot without files still exists and is listed. Symbolic
// links are not followed, as they may lead outside the snapshot.
void GameSnapshotController::RemoveEmptyDirectories(const fs::path& root) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            RemoveEmptyDirectories(entry.path());
            if (fs::is_empty(entry.path())) {
                fs::remove(entry.path());
            }
        }
    }
}

std::vector<fs::path> GameSnapshotController::GetSnapshotFiles(const std::string& name) {
    return FilesBelow(SnapshotFolder(name));
}

void GameSnapshotController::LoadLocal(const GameSnapshot& snapshot) {
    // Refused before the reset, so a stale record costs no saved data.
    if (!IsSnapshotFolder(snapshot)) {
        const std::string text = fmt::format("Failed loading '{}' snapshot. Path doesn't exist.", snapshot.name);
        Log::Warning("{}", text);
        MessageEvent.Raise({text, Warning});
        return;
    }
    ResetSavedData();
    for (const fs::path& file : GetSnapshotFiles(snapshot.name)) {
        const fs::path original = GetFileOriginalLocation(snapshot.name, file);
        // The reset keeps folders, but the snapshot may hold some that the saved files do not have
        // now.
        fs::create_directories(original.parent_path());
        fs::copy_file(file, original, fs::copy_options::overwrite_existing);
    }
    // Comes after the copying, so that it starts from the restored files.
    SavedData::Init();
    MessageEvent.Raise({fmt::format("Loaded '{}'", snapshot.name), Success});
}

void GameSnapshotController::RemoveSnapshotLocal(const GameSnapshot& snapshot) {
    // A folder that is already gone is a failure to remove it, as the tab's row is stale then.
    std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (IsSnapshotFolder(snapshot)) {
        // From here on only remove_all decides; the preset error is for a record that did not pass
        // the check.
        error.clear();
        fs::remove_all(snapshot.path, error);
    }
    if (error) {
        Log::Info("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}",
                  error.message());
        MessageEvent.Raise({"Failed removing snapshot directory. Check console for details.", Error});
    } else {
        // A copy, as a listener may destroy the row that holds the record.
        OnSnapshotDeletedEvent.Raise(GameSnapshot(snapshot));
    }
}

engine::Color GameSnapshotController::Message::GetTextColor() const {
    switch (type) {
    case Success: return tab::GREEN;
    case Warning: return tab::YELLOW;
    case Error: return tab::RED;
    // Any other type is shown in white.
    default: return engine::colors::WHITE;
    }
}

engine::Task<std::optional<LoginResponse>> GameSnapshotController::Authenticate(std::string login_username,
                                                                                std::string login_password) {
    return SnapshotClient::Login(std::move(login_username), std::move(login_password));
}

} // namespace quillora::debug
