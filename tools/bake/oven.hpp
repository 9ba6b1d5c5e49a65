#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// A broken source. It ends the bake with "file: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// What one piece of slow work produced: any number of byte strings.
using Blobs = std::vector<std::string>;

/// What a step works with: the sources, the output folder and the cache. Any thread may call it.
/// Source names are relative to the content folder, output names to the output folder.
class Oven {
public:
    Oven(std::filesystem::path content, std::filesystem::path output);

    const std::filesystem::path& ContentFolder() const { return _content; }

    /// The files at any depth of a folder that end in `suffix`, sorted.
    std::vector<std::string> Sources(std::string_view folder, std::string_view suffix = "") const;
    std::string Read(const std::string& source) const;

    /// Leaves an equal file untouched. Files that a step wrote last time and not this time are removed.
    void Write(const std::string& output, std::string_view bytes);
    std::set<std::string> Written() const;

    /// Runs `make` unless the cache holds its result. `recipe` must hold everything that the result depends on:
    /// the source texts, and a revision number that is raised when the code behind `make` changes its output.
    Blobs Cached(std::string_view recipe, const std::function<Blobs()>& make) const;

private:
    std::filesystem::path _content;
    std::filesystem::path _output;
    std::filesystem::path _cache;
    mutable std::mutex _mutex;
    std::set<std::string> _written;
};

/// Calls `work` for 0..count-1 on all cores. When all have ended, throws one error that lists the failures.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

std::string Digest(std::string_view bytes);
std::string ReadFile(const std::filesystem::path& path);
/// Goes through a temporary file, so that a reader never sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace bake
