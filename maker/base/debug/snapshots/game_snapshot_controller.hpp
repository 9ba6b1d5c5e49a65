#pragma once

#include "engine/core/color.hpp"
#include "engine/core/event.hpp"
#include "engine/time/routine.hpp"
#include "maker/base/debug/snapshots/game_snapshot.hpp"
#include "maker/base/debug/snapshots/snapshot_client.hpp"

#include <filesystem>
#include <vector>

namespace quillora::debug {

/// Copies the saved files into named snapshots and back, for QA. Work on the device blocks and may throw; work with the
/// server (see `SnapshotClient`) returns at once. Both report through the events. After a load or a reset only
/// `SavedData` is up to date: the game must be restarted.
class GameSnapshotController {
public:
    struct Message {
        enum class Type { Info, Success, Warning, Error };

        std::string text;
        Type type = Type::Info;

        /// What the tab shows the text in: green, yellow, red, or white for information.
        engine::Color GetTextColor() const;
    };

    static inline engine::Event<> FailedCommunicatingWithServerEvent;
    static inline engine::Event<const Message&> NotAuthenticatedActionEvent;
    static inline engine::Event<const Message&> MessageEvent;
    static inline engine::Event<const GameSnapshot&> OnSnapshotDeletedEvent;

    static constexpr std::string_view FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
    static constexpr std::string_view CONTENT_TYPE_ZIP = "application/zip";
    static constexpr std::string_view CONTENT_TYPE_JSON = "application/json";
    /// The session id of the last login reply. It lives in memory only and is never logged.
    static inline std::string session_token;

    /// What a snapshot leaves out: any path below the saved files' folder that holds one of these. The club's file is
    /// the one that it names when the list is first used.
    static inline std::vector<std::string> files_exclude_paths;
    static const std::vector<std::string>& GetFilesExcludePaths();

    static inline const Message not_authenticated_message{"Not authenticated", Message::Type::Error};
    static bool HasSessionToken() { return !session_token.empty(); }
    /// Logs in to the snapshot server. None if no record came back; any record replaces the session.
    static engine::Task<std::optional<LoginResponse>> Authenticate(std::string login_username,
                                                                   std::string login_password);

    /// Where the snapshots on the device lie, one folder each, inside the saved files' folder.
    static std::filesystem::path snapshots_folder_path();
    /// Replaces a snapshot of the same name. A name that is not valid is refused.
    static void CreateSnapshot(const std::string& name, SnapshotStorageType storage_type);
    static void Load(const GameSnapshot& snapshot);
    static void RemoveSnapshot(const GameSnapshot& snapshot);
    /// In no particular order.
    static engine::Task<std::vector<GameSnapshot>> GetSnapshots(SnapshotStorageType storage_type);
    /// Deletes the saved files, apart from the snapshots and the caches.
    static void ResetSavedData();

    // The device's half, which the server's half builds on.
    static void CreateSnapshotLocal(const std::string& name);
    static std::optional<GameSnapshot> GetLocalSnapshot(const std::string& name);
    static std::vector<GameSnapshot> GetLocalSnapshots();
    /// Makes the files of that folder, laid out like a snapshot, the saved files.
    static void RestoreFrom(const std::string& folder);

    /// The files and folders below the saved files' folder that count as saved data, parents before their contents.
    static std::vector<std::filesystem::path> GetCachedFiles();
    /// Deletes the saved files; their folders stay.
    static void ClearCachedFiles();
    /// Copies the saved files into the snapshot's folder, which exists.
    static void CreateLocalSnapshotFiles(const std::string& name);
    /// Where the snapshot keeps its copy of that saved file.
    static std::filesystem::path GetFileSnapshotLocation(const std::string& name, const std::filesystem::path& source);
    /// Where the snapshot's copy goes back to.
    static std::filesystem::path GetFileOriginalLocation(const std::string& name, const std::filesystem::path& copy);
    /// Depth first, so that a folder that held only empty folders goes too. The root stays.
    static void RemoveEmptyDirectories(const std::filesystem::path& root);
    /// Every file of the snapshot.
    static std::vector<std::filesystem::path> GetSnapshotFiles(const std::string& name);
    static void LoadLocal(const GameSnapshot& snapshot);
    static void RemoveSnapshotLocal(const GameSnapshot& snapshot);
};

} // namespace quillora::debug
