#pragma once

#include <string>

namespace engine {

/// Claims a lock file, without waiting, until it is destroyed or the process ends in any way.
class FileLock {
public:
    /// Creates the file and its folder where they are missing.
    explicit FileLock(const std::string& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    /// Somebody else holds it. A file system that cannot lock at all refuses nobody.
    bool IsRefused() const { return _refused; }

private:
    int _descriptor = -1;
    bool _refused = false;
};

} // namespace engine
