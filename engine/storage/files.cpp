/*
 * Reads and writes whole files through POSIX calls and reports failures as a false or empty
 * result, with an optional message. All writes go through WriteSynced, which returns only after
 * the data has been synced. Write and Append work on the file in place, whereas Replace fills a
 * draft beside it and renames that over the target, so readers see either the old content or the
 * new. Writers of the same target queue on a lock on the draft.
 */
#include "engine/storage/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t NORMAL_MODE = 0666;
constexpr mode_t OWNER_ONLY_MODE = 0600;

// Owns one descriptor and closes it on every way out, which also releases a flock taken on it. Not
// copyable, since two owners would close the same number twice.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags, mode_t mode = 0)
        : _id(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) {
            ::close(_id);
        }
    }

    bool IsOpen() const { return _id >= 0; }
    int Id() const { return _id; }

private:
    int _id;
};

// The default argument reads errno at the call, before building the message can overwrite it.
// Always returns false, so that callers can return or chain it.
bool Fail(const std::string& path, std::string* error, int code = errno) {
    if (error) {
        *error = path + ": " + std::generic_category().message(code);
    }
    return false;
}

bool WriteSynced(const Descriptor& file, const std::string& path, std::string_view bytes, std::string* error) {
    if (!file.IsOpen()) {
        return Fail(path, error);
    }
    // One write may take only part of the bytes, so the rest is offered again. An interrupted call
    // is simply repeated.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Id(), bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return Fail(path, error);
        }
    }
    return ::fsync(file.Id()) == 0 || Fail(path, error);
}

/// Waits for the file's lock; false if the writer that held it has renamed or removed the file meanwhile.
bool LockUnlessMoved(const Descriptor& file, const std::string& path) {
    ::flock(file.Id(), LOCK_EX);
    struct stat opened = {};
    struct stat named = {};
    // The lock belongs to the opened file, not to its name. If the earlier holder renamed the
    // draft onto the target, this descriptor now refers to the live file, and emptying it would
    // destroy what was just written. Differing inode numbers or a missing name reveal that.
    return ::fstat(file.Id(), &opened) != 0 || (::stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino);
}

/// A rename survives a power cut only once its folder has been synced.
void SyncFolderOf(const std::string& path) {
    const Descriptor folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) {
        ::fsync(folder.Id());
    }
}

} // namespace

bool Files::Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::optional<DateTime> Files::ModifiedAt(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return DateTime::FromUnixSeconds(static_cast<double>(status.st_mtim.tv_sec)) +
           std::chrono::duration_cast<TimeSpan>(std::chrono::nanoseconds(status.st_mtim.tv_nsec));
}

std::optional<std::string> Files::Read(const std::string& path, std::string* error) {
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    char chunk[1 << 16];
    // A failed open skips the loop and ends in Fail. A count of 0 marks the end of the file, so an
    // empty file gives an empty string and not nullopt.
    while (file.IsOpen()) {
        const ssize_t count = ::read(file.Id(), chunk, sizeof chunk);
        if (count == 0) {
            return bytes;
        }
        if (count > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            break;
        }
    }
    Fail(path, error);
    return std::nullopt;
}

bool Files::Write(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteSynced(Descriptor(path, O_WRONLY | O_CREAT | O_TRUNC, NORMAL_MODE), path, bytes, error);
}

bool Files::Append(const std::string& path, std::string_view bytes, std::string* error) {
    return WriteSynced(Descriptor(path, O_WRONLY | O_CREAT | O_APPEND, NORMAL_MODE), path, bytes, error);
}

bool Files::Replace(const std::string& path, std::string_view bytes, std::string* error, FileAccess access) {
    // The draft has one name, so that the next write uses up what a crash left behind. Writers take turns at it.
    const std::string draft = path + ".part";
    while (true) {
        // No O_TRUNC here: the draft may belong to another writer at this moment, and may be
        // emptied only once the lock is held.
        const Descriptor file(draft, O_WRONLY | O_CREAT,
                              access == FileAccess::OwnerOnly ? OWNER_ONLY_MODE : NORMAL_MODE);
        if (!file.IsOpen()) {
            return Fail(path, error);
        }
        if (!LockUnlessMoved(file, draft)) {
            // Leaving the pass closes the outdated descriptor, and the next one opens or creates
            // the draft afresh.
            continue;
        }
        const bool emptied = ::ftruncate(file.Id(), 0) == 0 || Fail(path, error);
        // The rename happens while the lock is still held. The data is synced before it, so the
        // target's name never moves to content that is not yet on disk.
        if (emptied && WriteSynced(file, path, bytes, error) && Rename(draft, path, error)) {
            return true;
        }
        // Still under the lock, so the draft removed is this writer's own. Anyone waiting finds
        // the name gone and starts again.
        Remove(draft);
        return false;
    }
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Fail(to, error);
    }
    // The rename has already taken effect, so a failed folder sync does not change the result.
    SyncFolderOf(to);
    return true;
}

bool Files::Remove(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool Files::CreateFolder(const std::string& path, std::string* error) {
    std::error_code fault;
    std::filesystem::create_directories(path, fault);
    // An existing folder is no error, though create_directories returns false for it; hence the
    // error code decides.
    return !fault || Fail(path, error, fault.value());
}

} // namespace engine
