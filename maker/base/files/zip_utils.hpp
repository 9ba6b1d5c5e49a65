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

    /// Throws on failure.
    static void ExtractToDirectory(const engine::ZipReader& archive, const std::string& destination,
                                   bool overwrite_files = false);
};

} // namespace quillora
