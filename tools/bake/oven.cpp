/*
 * Gives the bake's steps their access to files: it lists and reads sources, writes outputs, and
 * keeps the results of slow work in a cache. `Cached` names an entry by the `Digest` of its recipe
 * and stores it in the form that `Pack` writes and `Unpack` reads. Outputs and cache entries both
 * go through `WriteFile`, which swaps a finished file into place. The only state that changes
 * after construction is the set of written names, which a mutex guards.
 */
#include "tools/bake/oven.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

namespace bake {
namespace fs = std::filesystem;
namespace {

// Lengths go before the bytes, so a blob may hold anything, line breaks included. {"ab", ""}
// becomes "2\n2\nab0\n".
std::string Pack(const Blobs& blobs) {
    std::string packed = fmt::format("{}\n", blobs.size());
    for (const std::string& blob : blobs) {
        packed += fmt::format("{}\n", blob.size());
        packed += blob;
    }
    return packed;
}

/// Nothing for a missing or damaged entry, which is then made again.
std::optional<Blobs> Unpack(const fs::path& entry) {
    std::ifstream in(entry, std::ios::binary);
    std::size_t count = 0;
    if (!(in >> count)) {
        return std::nullopt;
    }
    Blobs blobs;
    while (blobs.size() < count) {
        std::size_t size = 0;
        // `get` takes exactly one line break, so white space at the start of a blob survives. The
        // comparison with the file's size keeps a damaged number from asking for a huge
        // allocation.
        if (!(in >> size) || in.get() != '\n' || size > fs::file_size(entry) ||
            !in.read(blobs.emplace_back(size, '\0').data(), static_cast<std::streamsize>(size))) {
            return std::nullopt;
        }
    }
    return blobs;
}

} // namespace

Oven::Oven(fs::path content, fs::path output) : _content(std::move(content)), _output(std::move(output)) {
    const char* shared = std::getenv("POMBLES_BAKE_CACHE");
    // An empty variable counts as unset.
    _cache = shared && *shared ? fs::path(shared) : _output / ".bake" / "cache";
}

std::vector<std::string> Oven::Sources(std::string_view folder, std::string_view suffix) const {
    std::vector<std::string> names;
    if (!fs::is_directory(_content / folder)) {
        return names;
    }
    for (const auto& entry : fs::recursive_directory_iterator(_content / folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_regular_file() && file.ends_with(suffix) && !file.starts_with('.')) {
            names.push_back(entry.path().lexically_relative(_content).generic_string());
        }
    }
    // Directories are walked in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::string Oven::Read(const std::string& source) const {
    return ReadFile(_content / source);
}

void Oven::Write(const std::string& output, std::string_view bytes) {
    const fs::path path = _output / output;
    // The sizes are compared first, which spares reading a file that must differ.
    if (!fs::exists(path) || fs::file_size(path) != bytes.size() || ReadFile(path) != bytes) {
        WriteFile(path, bytes);
    }
    const std::scoped_lock lock(_mutex);
    // Unchanged outputs are recorded too, since they still belong to this bake.
    _written.insert(output);
}

std::set<std::string> Oven::Written() const {
    const std::scoped_lock lock(_mutex);
    return _written;
}

Blobs Oven::Cached(std::string_view recipe, const std::function<Blobs()>& make) const {
    const fs::path entry = _cache / Digest(recipe);
    if (std::optional<Blobs> kept = Unpack(entry)) {
        return std::move(*kept);
    }
    // No lock is held here, so two threads that miss on the same recipe both do the work, and one
    // whole entry remains. If `make` throws, nothing is stored.
    Blobs made = make();
    WriteFile(entry, Pack(made));
    return made;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> failures;
    const auto drain = [&] {
        // The atomic counter hands an index to one thread only. A failure does not stop the
        // remaining work.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                failures.insert(error.what());
            }
        }
    };
    {
        std::vector<std::jthread> threads;
        // The calling thread works as well: for 3 items on 8 cores, two threads are started. If
        // the number of cores is unknown and reported as 0, the caller does everything.
        while (threads.size() + 1 < std::min<std::size_t>(count, std::thread::hardware_concurrency())) {
            threads.emplace_back(drain);
        }
        // The threads join at the end of this block, so `failures` can be read below without the
        // lock.
        drain();
    }
    if (!failures.empty()) {
        throw std::runtime_error(fmt::format("{}", fmt::join(failures, "\n")));
    }
}

std::string Digest(std::string_view bytes) {
    // An empty view may hold a null pointer, so a literal takes its place.
    gchar* hex = g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.empty() ? "" : bytes.data(),
                                               static_cast<gssize>(bytes.size()));
    std::string digest = hex;
    g_free(hex);
    return digest;
}

std::string ReadFile(const fs::path& path) {
    const std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw SourceError(path.string(), "cannot be read");
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> serial = 0;
    // A bare file name has an empty parent path, which `create_directories` rejects; the absolute
    // path has a real one.
    fs::create_directories(fs::absolute(path).parent_path());
    // The process number and the counter keep writers apart, across processes and threads. Staying
    // in the target's folder keeps the rename within one file system.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), serial++);
    std::ofstream out(temporary, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check below also catches a disk that fills up at that
    // point.
    out.close();
    if (!out) {
        throw SourceError(path.string(), "cannot be written");
    }
    fs::rename(temporary, path);
}

} // namespace bake
