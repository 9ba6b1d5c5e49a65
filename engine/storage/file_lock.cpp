/*
 * Holds an exclusive flock for the object's lifetime; closing the descriptor releases it.
 */
#include "engine/storage/file_lock.hpp"

#include "engine/storage/files.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

FileLock::FileLock(const std::string& path) {
    Files::CreateFolder(std::filesystem::path(path).parent_path());
    _descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // Only EWOULDBLOCK means that somebody else holds the lock. A failed open or another flock
    // error leaves this false.
    _refused = _descriptor >= 0 && ::flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FileLock::~FileLock() {
    if (_descriptor >= 0) {
        ::close(_descriptor);
    }
}

} // namespace engine
