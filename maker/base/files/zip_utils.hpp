#pragma once

#include "engine/storage/zip.hpp"

#include <istream>
#include <string>

namespace quillora {

/// Packs and unpacks folders, on any thread. Archives come from the network, so an entry that would land outside the
/// destination fails the extraction. So does a file that exists already, unless overwriting is asked for; what was
/// written before a failure stays.
class ZipUtils {
public:
    // These three log a failure and answer false.
    static bool Zip(const std::string& source_folder_path, const std::string& destination_zip_path,
                    engine::ZipCompression compression_level, bool include_base_directory);
    static bool Extract(const std::string& archive_path, const std::string& destination_folder);
    static bool Extract(std::istream& stream, const std::string& destination_folder);

    // These throw on failure; a missing argument is a `std::invalid_argument` that names it.
    static void ExtractToDirectory(const std::string& archive_path, const std::string& destination);
    static void ExtractToDirectory(const engine::ZipReader& archive, const std::string& destination,
                                   bool overwrite_files = false);
    /// Writes the entry below `destination` at its stored path, or makes the folder that it names.
    static void ExtractRelativeToDirectory(const engine::ZipReader& archive, const engine::ZipEntry* entry,
                                           const std::string& destination, bool overwrite = false);
    /// Without `overwrite`, an existing file is an error. The file takes the entry's time.
    static void ExtractToFile(const engine::ZipReader& archive, const engine::ZipEntry* entry,
                              const std::string& destination_file_name, bool overwrite);
};

} // namespace quillora
