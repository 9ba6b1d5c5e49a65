#include "maker/base/files/zip_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/stack_trace.hpp"

#include <filesystem>
#include <fstream>

namespace quillora {
namespace {

namespace fs = std::filesystem;
using engine::ZipEntry;
using engine::ZipReader;

constexpr std::string_view EXTRACT_FAILURE = "ZipUtils::Extract, Failed unzipping archive with message: ";

/// With `withStack`, the failure also names the calls that led to it.
template <class Work>
bool Succeeds(std::string_view failure, Work work, bool withStack = false) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        const std::string stack = withStack ? ", Stack: " + engine::CaptureStackTrace() : "";
        engine::Log::Error("{}{}{}", failure, error.what(), stack);
        return false;
    }
}

void ExtractToFile(const ZipReader& archive, const ZipEntry& entry, const fs::path& path, bool overwrite) {
    if (!overwrite && fs::exists(path)) {
        throw std::runtime_error(fmt::format("The file '{}' already exists", path.string()));
    }
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    archive.Read(entry, [&file](std::string_view bytes) { file << bytes; });
    file.close();
    std::error_code ignored;
    const std::chrono::sys_seconds modified{std::chrono::seconds(entry.modified)};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(modified), ignored);
}

void ExtractRelativeToDirectory(const ZipReader& archive, const ZipEntry& entry, const fs::path& root, bool overwrite) {
    const fs::path target = fs::weakly_canonical((root / entry.name).lexically_normal());
    if (!(target / "").string().starts_with((root / "").string())) {
        throw std::runtime_error(fmt::format("The entry '{}' lies outside the destination", entry.name));
    }
    if (entry.name.ends_with('/')) {
        fs::create_directories(target);
    } else {
        fs::create_directories(target.parent_path());
        ExtractToFile(archive, entry, target, overwrite);
    }
}

} // namespace

bool ZipUtils::Zip(const std::string& source_folder_path, const std::string& destination_zip_path,
                   engine::ZipCompression compression_level, bool include_base_directory) {
    return Succeeds("ZipUtils::Zip, Failed zipping folder with message: ", [&] {
        const fs::path folder = fs::canonical(source_folder_path);
        const std::string prefix = include_base_directory ? folder.filename().string() + "/" : "";
        engine::ZipFolder(folder, destination_zip_path, compression_level, prefix);
    });
}

bool ZipUtils::Extract(const std::string& archive_path, const std::string& destination_folder) {
    return Succeeds(
        EXTRACT_FAILURE, [&] { ExtractToDirectory(ZipReader::FromFile(archive_path), destination_folder); }, true);
}

bool ZipUtils::Extract(std::istream& stream, const std::string& destination_folder) {
    return Succeeds(EXTRACT_FAILURE, [&] {
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        ExtractToDirectory(ZipReader::FromBytes(bytes), destination_folder);
    });
}

void ZipUtils::ExtractToDirectory(const ZipReader& archive, const std::string& destination, bool overwrite_files) {
    fs::create_directories(destination);
    const fs::path root = fs::canonical(destination);
    for (const ZipEntry& entry : archive.Entries()) {
        ExtractRelativeToDirectory(archive, entry, root, overwrite_files);
    }
}

} // namespace quillora
