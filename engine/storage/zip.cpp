#include "engine/storage/zip.hpp"

#include "engine/storage/files.hpp"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <zip.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

using ArchiveHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void Throw(zip_error_t& error) {
    const std::string message = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw std::runtime_error(message);
}

void Require(bool ok, zip_t* archive) {
    if (!ok) {
        throw std::runtime_error(zip_strerror(archive));
    }
}

ArchiveHandle OpenFile(const std::string& path, int flags) {
    int code = 0;
    ArchiveHandle archive(zip_open(path.c_str(), flags, &code), zip_discard);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        Throw(error);
    }
    return archive;
}

void AddFile(zip_t* archive, zip_source_t* source, const std::string& name, ZipCompression compression) {
    Require(source != nullptr, archive);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
    }
    Require(index >= 0, archive);
    const zip_int32_t method = compression == ZipCompression::NoCompression ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    const zip_uint32_t level = compression == ZipCompression::Fastest ? 1 : 0;
    Require(zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), method, level) == 0, archive);
}

void Close(ArchiveHandle archive) {
    Require(zip_close(archive.get()) == 0, archive.get());
    // A successful close has freed it.
    static_cast<void>(archive.release());
}

/// The library writes no file for an archive without entries.
void WriteEmptyArchive(const std::string& path) {
    std::string endRecord = "PK\x05\x06";
    endRecord.resize(22, '\0');
    std::string error;
    if (!Files::Replace(path, endRecord, &error)) {
        throw std::runtime_error(error);
    }
}

} // namespace

struct ZipReader::Archive {
    ArchiveHandle handle;
};

ZipReader::ZipReader(std::shared_ptr<Archive> archive) : _archive(std::move(archive)) {}

ZipReader ZipReader::FromFile(const std::string& path) {
    return ZipReader(std::make_shared<Archive>(Archive{OpenFile(path, ZIP_RDONLY)}));
}

ZipReader ZipReader::FromBytes(std::string_view bytes) {
    if (bytes.empty()) {
        throw std::runtime_error("Not a zip archive");
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    ArchiveHandle archive(source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr, zip_discard);
    if (!archive) {
        zip_source_free(source);
        Throw(error);
    }
    zip_error_fini(&error);
    return ZipReader(std::make_shared<Archive>(Archive{std::move(archive)}));
}

std::vector<ZipEntry> ZipReader::Entries() const {
    zip_t* archive = _archive->handle.get();
    std::vector<ZipEntry> entries;
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
        zip_stat_t facts;
        Require(zip_stat_index(archive, index, 0, &facts) == 0, archive);
        entries.push_back({.name = facts.name, .modified = facts.mtime, .index = index});
    }
    return entries;
}

void ZipReader::Read(const ZipEntry& entry, const std::function<void(std::string_view)>& sink) const {
    zip_t* archive = _archive->handle.get();
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0), zip_fclose);
    Require(file != nullptr, archive);
    char chunk[4096];
    while (const zip_int64_t count = zip_fread(file.get(), chunk, sizeof chunk)) {
        if (count < 0) {
            throw std::runtime_error(zip_file_strerror(file.get()));
        }
        sink({chunk, static_cast<std::size_t>(count)});
    }
}

void ZipFolder(const std::string& folder, const std::string& archivePath, ZipCompression compression,
               const std::string& prefix) {
    std::vector<fs::path> paths(fs::recursive_directory_iterator(folder), {});
    std::ranges::sort(paths);
    ArchiveHandle archive = OpenFile(archivePath, ZIP_CREATE | ZIP_EXCL);
    if (paths.empty()) {
        WriteEmptyArchive(archivePath);
        return;
    }
    for (const fs::path& path : paths) {
        const std::string name = prefix + path.lexically_relative(folder).generic_string();
        if (fs::is_directory(path)) {
            Require(zip_dir_add(archive.get(), name.c_str(), ZIP_FL_ENC_UTF_8) >= 0, archive.get());
        } else {
            AddFile(archive.get(), zip_source_file(archive.get(), path.c_str(), 0, 0), name, compression);
        }
    }
    Close(std::move(archive));
}

std::string ZipInMemory(const std::vector<ZipFile>& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    ArchiveHandle archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) {
        throw std::runtime_error("An archive could not be made in memory");
    }
    // Closing the archive would free it otherwise.
    zip_source_keep(memory.get());
    for (const auto& [name, bytes] : files) {
        AddFile(archive.get(), zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0), name,
                ZipCompression::NoCompression);
    }
    Close(std::move(archive));
    zip_stat_t facts;
    if (zip_source_stat(memory.get(), &facts) != 0 || zip_source_open(memory.get()) != 0) {
        throw std::runtime_error("An archive without files has no bytes");
    }
    std::string packed(facts.size, '\0');
    zip_source_read(memory.get(), packed.data(), packed.size());
    zip_source_close(memory.get());
    return packed;
}

} // namespace engine
