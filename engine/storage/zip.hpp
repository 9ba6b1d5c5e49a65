#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ZipCompression { Optimal, Fastest, NoCompression };

struct ZipEntry {
    /// As stored: it comes from outside and may lead anywhere. A folder's name ends in "/".
    std::string name;
    /// Unix seconds.
    std::int64_t modified = 0;
    std::uint64_t index = 0;
};

/// An open zip archive. Every failure throws `std::runtime_error`.
class ZipReader {
public:
    static ZipReader FromFile(const std::string& path);
    /// The bytes must outlive the reader.
    static ZipReader FromBytes(std::string_view bytes);

    std::vector<ZipEntry> Entries() const;
    /// Hands the uncompressed data to `sink` piece by piece.
    void Read(const ZipEntry& entry, const std::function<void(std::string_view)>& sink) const;

private:
    struct Archive;
    explicit ZipReader(std::shared_ptr<Archive> archive);

    std::shared_ptr<Archive> _archive;
};

/// Packs a folder's whole tree into a new archive; `prefix` goes before every entry's name. Throws
/// `std::runtime_error` on failure.
void ZipFolder(const std::string& folder, const std::string& archivePath, ZipCompression compression,
               const std::string& prefix = {});

struct ZipFile {
    std::string name;
    std::string bytes;
};

/// The bytes of an uncompressed archive of at least one file. Throws `std::runtime_error` on failure.
std::string ZipInMemory(const std::vector<ZipFile>& files);

} // namespace engine
