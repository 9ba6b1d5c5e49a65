/*
 * Carries records between the header's typed templates and the format hooks of a derived class.
 * Writing and reading both find the file through PathOf, which joins the shared folder with the
 * derived class's file name, so a record is found again only under the same base name and format.
 * Standard exceptions from the hooks end here as a log line, and a failed read gives none.
 */
#include "game/foundation/files/file_manager_base.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace lumbrook {

using namespace engine;

// A name made of blanks counts as no name, but any other is used untrimmed: " Game " keeps its
// spaces and is a different file from "Game".
std::string_view FileManagerBase::BaseName(std::string_view fileName, std::string_view typeName) {
    return Trim(fileName).empty() ? typeName : fileName;
}

void FileManagerBase::LogReadError(std::string_view baseName, std::string_view reason) {
    Log::Error("Error while reading data {}: {}", baseName, reason);
}

const std::string& FileManagerBase::DataPath() {
    if (dataPath.empty()) {
        dataPath = paths::Files();
    }
    return dataPath;
}

std::string FileManagerBase::PathOf(std::string_view baseName) const {
    return (std::filesystem::path(DataPath()) / GetFileName(baseName)).string();
}

void FileManagerBase::Write(std::string_view baseName, std::string_view typeName, const Json& data) const {
    // Written whole into memory first, then swapped in, so a crash mid-write keeps the last complete file.
    std::ostringstream stream(std::ios::binary);
    std::string error;
    try {
        OnWrite(stream, typeName, data);
    } catch (const std::exception& fault) {
        error = fault.what();
    }
    // These run left to right and stop at the first failure, so an encoding error or a missing
    // folder keeps Replace from touching the old file, and the log gets the reason for that first
    // failure.
    if (!error.empty() || !Files::CreateFolder(DataPath(), &error) ||
        !Files::Replace(PathOf(baseName), std::move(stream).str(), &error)) {
        Log::Error("Error while writing data {}: {}", baseName, error);
    }
}

std::optional<Json> FileManagerBase::Read(std::string_view baseName, std::string_view typeName) const {
    const std::string path = PathOf(baseName);
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    try {
        std::ifstream stream(path, std::ios::binary);
        if (!stream) {
            throw std::runtime_error("the file cannot be opened");
        }
        return OnRead(stream, typeName);
    } catch (const std::exception& fault) {
        LogReadError(baseName, fault.what());
    }
    return std::nullopt;
}

std::string FileManagerBase::ReadAll(std::istream& stream) {
    std::ostringstream bytes;
    // An empty stream inserts nothing, which merely sets the fail bit of bytes, and the result is
    // an empty string.
    bytes << stream.rdbuf();
    if (stream.bad()) {
        throw std::runtime_error("the file cannot be read");
    }
    return std::move(bytes).str();
}

} // namespace lumbrook
