/*
 * Packs a folder into an archive and writes archives back out as files. The calls that return a
 * bool run their work inside one wrapper, which turns an exception into a log line and false; the
 * calls below them simply throw. Extraction narrows step by step: a path or stream becomes a
 * reader, its entries are taken in order, each entry's path is checked against the destination,
 * and then its bytes are written. No state is kept between calls.
 */
#include "maker/base/files/zip_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/stack_trace.hpp"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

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
        // Captured in the handler, after the stack has unwound, so it shows who called the wrapper
        // and not the line that threw.
        const std::string stack = withStack ? ", Stack: " + engine::CaptureStackTrace() : "";
        engine::Log::Error("{}{}{}", failure, error.what(), stack);
        return false;
    }
}

void RequireArgument(bool given, std::string_view name) {
    if (!given) {
        throw std::invalid_argument(fmt::format("The argument {} is missing", name));
    }
}

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

} // namespace

bool ZipUtils::Zip(const std::string& source_folder_path, const std::string& destination_zip_path,
                   engine::ZipCompression compression_level, bool include_base_directory) {
    return Succeeds("ZipUtils::Zip, Failed zipping folder with message: ", [&] {
        // Throws if the folder does not exist. The resolved path has no trailing slash or dot, so
        // `/data/pics/.` still gives the name `pics` and the prefix `pics/`.
        const fs::path folder = fs::canonical(source_folder_path);
        const std::string prefix = include_base_directory ? folder.filename().string() + "/" : "";
        engine::ZipFolder(folder, destination_zip_path, compression_level, prefix);
    });
}

bool ZipUtils::Extract(const std::string& archive_path, const std::string& destination_folder) {
    return Succeeds(
        EXTRACT_FAILURE, [&] { ExtractToDirectory(archive_path, destination_folder); }, true);
}

bool ZipUtils::Extract(std::istream& stream, const std::string& destination_folder) {
    return Succeeds(EXTRACT_FAILURE, [&] {
        const std::string bytes(std::istreambuf_iterator<char>(stream), {});
        ExtractToDirectory(ZipReader::FromBytes(bytes), destination_folder);
    });
}

void ZipUtils::ExtractToDirectory(const std::string& archive_path, const std::string& destination) {
    ExtractToDirectory(ZipReader::FromFile(archive_path), destination);
}

void ZipUtils::ExtractToDirectory(const ZipReader& archive, const std::string& destination, bool overwrite_files) {
    for (const ZipEntry& entry : archive.Entries()) {
        ExtractRelativeToDirectory(archive, &entry, destination, overwrite_files);
    }
}

void ZipUtils::ExtractRelativeToDirectory(const ZipReader& archive, const ZipEntry* entry,
                                          const std::string& destination, bool overwrite) {
    RequireArgument(entry, "_source");
    RequireArgument(!destination.empty(), "_destination_directory_name");
    // Has to come first, because `canonical` throws on a path that does not exist.
    fs::create_directories(destination);
    const fs::path root = fs::canonical(destination);
    // Joining an absolute entry name replaces the root, and `..` can climb out of it. Both are
    // resolved here, along with links already on the disk, so that the check below compares real
    // places.
    const fs::path target = fs::weakly_canonical((root / entry->name).lexically_normal());
    // The added slash makes the prefix end at a whole folder name: with the root `/data/out`, the
    // target `/data/out2/a` would match without it, but does not start with `/data/out/`.
    if (!(target / "").string().starts_with((root / "").string())) {
        throw std::runtime_error(fmt::format("The entry '{}' lies outside the destination", entry->name));
    }
    if (entry->name.ends_with('/')) {
        fs::create_directories(target);
    } else {
        // An archive may hold a file without an entry for its folder.
        fs::create_directories(target.parent_path());
        ExtractToFile(archive, entry, target.string(), overwrite);
    }
}

void ZipUtils::ExtractToFile(const ZipReader& archive, const ZipEntry* entry, const std::string& destination_file_name,
                             bool overwrite) {
    RequireArgument(entry, "_source");
    RequireArgument(!destination_file_name.empty(), "_destination_file_name");
    // "x" creates the file or fails if it exists, in one step.
    const File file(std::fopen(destination_file_name.c_str(), overwrite ? "wb" : "wbx"), &std::fclose);
    if (!file) {
        // Looked up after the failure, only to word the message.
        const bool exists = fs::exists(destination_file_name);
        throw std::runtime_error(
            fmt::format("The file '{}' {}", destination_file_name, exists ? "already exists" : "cannot be written"));
    }
    archive.Read(*entry, [&file, &destination_file_name](std::string_view bytes) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
            throw std::runtime_error(fmt::format("The file '{}' cannot be written", destination_file_name));
        }
    });
    // Bytes may still sit in the stream's buffer, and the closing deleter drops the result of
    // `fclose`, so a write that fails this late would go unnoticed without the flush. It also has
    // to precede the setting of the time, which a later write would change.
    if (std::fflush(file.get()) != 0) {
        throw std::runtime_error(fmt::format("The file '{}' cannot be written", destination_file_name));
    }
    // The content is complete by now, so a time that cannot be set does not fail the extraction.
    std::error_code ignored;
    const std::chrono::sys_seconds modified{std::chrono::seconds(entry->modified)};
    fs::last_write_time(destination_file_name, std::chrono::file_clock::from_sys(modified), ignored);
}

} // namespace quillora
