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
    return Controller::snapshots_folder_path() / name;
}

/// Matched against the path below the saved files' folder, which itself may lie anywhere, in a cache too.
bool IsExcluded(const std::string& relativePath) {
    return std::ranges::any_of(Controller::GetFilesExcludePaths(),
                               [&relativePath](std::string_view item) { return engine::Contains(relativePath, item); });
}

/// The files and folders below the saved files' folder that count as saved data, parents before their contents.
std::vector<fs::path> GetCachedFiles() {
    const fs::path folder = engine::paths::Files();
    std::vector<fs::path> entries;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!IsExcluded(entry.path().lexically_relative(folder))) {
            entries.push_back(entry.path());
        }
    }
    return entries;
}

/// Deletes the saved files; their folders stay.
void ClearCachedFiles() {
    for (const fs::path& entry : GetCachedFiles()) {
        if (fs::is_regular_file(entry)) {
            fs::remove(entry);
        }
    }
}

fs::path GetFileSnapshotLocation(const std::string& name, const fs::path& source) {
    return SnapshotFolder(name) / source.lexically_relative(engine::paths::Files());
}

fs::path GetFileOriginalLocation(const fs::path& snapshotFolder, const fs::path& copy) {
    return engine::paths::Files() / copy.lexically_relative(snapshotFolder);
}

/// Depth first, so that a folder that held only empty folders goes too. The root stays.
void RemoveEmptyDirectories(const fs::path& root) {
    for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
        if (entry.is_directory() && !entry.is_symlink()) {
            RemoveEmptyDirectories(entry.path());
            if (fs::is_empty(entry.path())) {
                fs::remove(entry.path());
            }
        }
    }
}

void CreateLocalSnapshotFiles(const std::string& name) {
    for (const fs::path& entry : GetCachedFiles()) {
        if (fs::is_directory(entry)) {
            fs::create_directories(GetFileSnapshotLocation(name, entry));
        } else if (fs::is_regular_file(entry)) {
            fs::copy_file(entry, GetFileSnapshotLocation(name, entry));
        }
    }
    RemoveEmptyDirectories(SnapshotFolder(name));
}

/// Every file of a snapshot, or of a folder laid out like one.
std::vector<fs::path> GetSnapshotFiles(const fs::path& snapshotFolder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(snapshotFolder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

/// A write that is still queued would be missed by a copy, or land on top of what was restored.
void FinishQueuedWrites() {
    engine::Workers::WaitUntilIdle();
}

bool CheckName(const std::string& name) {
    if (name.empty()) {
        Log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
    } else if (!engine::IsPlainFileName(name)) {
        Log::Warning("GameSnapshotController::CreateSnapshot Invalid game snapshot name provided");
    }
    return engine::IsPlainFileName(name);
}

void LoadLocal(const GameSnapshot& snapshot) {
    const std::optional<GameSnapshot> found = Controller::GetLocalSnapshot(snapshot.name);
    if (!found) {
        const std::string text = fmt::format("Failed loading '{}' snapshot. Path doesn't exist.", snapshot.name);
        Log::Warning("{}", text);
        Controller::MessageEvent.Raise({text, Warning});
        return;
    }
    Controller::RestoreFrom(found->path);
    Controller::MessageEvent.Raise({fmt::format("Loaded '{}'", snapshot.name), Success});
}

void RemoveSnapshotLocal(const GameSnapshot& snapshot) {
    std::error_code error = std::make_error_code(std::errc::no_such_file_or_directory);
    if (const std::optional<GameSnapshot> found = Controller::GetLocalSnapshot(snapshot.name)) {
        fs::remove_all(found->path, error);
    }
    if (error) {
        Log::Info("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}",
                  error.message());
        Controller::MessageEvent.Raise({"Failed removing snapshot directory. Check console for details.", Error});
    } else {
        // A copy, as a listener may destroy the row that holds the record.
        Controller::OnSnapshotDeletedEvent.Raise(GameSnapshot(snapshot));
    }
}

} // namespace

const std::vector<std::string>& GameSnapshotController::GetFilesExcludePaths() {
    if (files_exclude_paths.empty()) {
        files_exclude_paths = {std::string(FOLDER_NAME_GAME_SNAPSHOTS), "app_config"};
        if (const std::optional<std::string> club = SubscriptionFacade::ConfigFileName(); club && !club->empty()) {
            files_exclude_paths.push_back(*club);
        }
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
    MessageEvent.Raise({"Saved data resetted", Success});
}

void GameSnapshotController::CreateSnapshotLocal(const std::string& name) {
    if (!CheckName(name)) {
        return;
    }
    FinishQueuedWrites();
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
        return {};
    }
    return snapshots;
}

void GameSnapshotController::RestoreFrom(const std::string& folder) {
    ResetSavedData();
    for (const fs::path& file : GetSnapshotFiles(folder)) {
        const fs::path original = GetFileOriginalLocation(folder, file);
        fs::create_directories(original.parent_path());
        fs::copy_file(file, original, fs::copy_options::overwrite_existing);
    }
    SavedData::Init();
}

engine::Color GameSnapshotController::Message::GetTextColor() const {
    switch (type) {
    case Success: return tab::GREEN;
    case Warning: return tab::YELLOW;
    case Error: return tab::RED;
    default: return engine::colors::WHITE;
    }
}

engine::Task<std::optional<LoginResponse>> GameSnapshotController::Authenticate(std::string login_username,
                                                                                std::string login_password) {
    return SnapshotClient::Login(std::move(login_username), std::move(login_password));
}

} // namespace quillora::debug
