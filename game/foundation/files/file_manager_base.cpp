#include "game/foundation/files/file_manager_base.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/core/strings.hpp"
#include "engine/storage/files.hpp"

#include <stdexcept>

namespace lumbrook {

using namespace engine;

std::string_view FileManagerBase::BaseName(std::string_view fileName, std::string_view typeName) {
    return Trim(fileName).empty() ? typeName : fileName;
}

void FileManagerBase::LogReadError(std::string_view baseName, std::string_view reason) {
    Log::Error("Error while reading data {}: {}", baseName, reason);
}

void FileManagerBase::Write(std::string_view baseName, std::string_view typeName, const Json& data) const {
    std::string error;
    if (!Files::CreateFolder(paths::Files(), &error) ||
        !Files::Replace(paths::Files(GetFileName(baseName)), OnWrite(typeName, data), &error)) {
        Log::Error("Error while writing data {}: {}", baseName, error);
    }
}

std::optional<Json> FileManagerBase::Read(std::string_view baseName, std::string_view typeName) const {
    const std::string path = paths::Files(GetFileName(baseName));
    if (!Files::Exists(path)) {
        return std::nullopt;
    }
    try {
        return OnRead(typeName, path);
    } catch (const std::runtime_error& fault) {
        LogReadError(baseName, fault.what());
    }
    return std::nullopt;
}

std::string FileManagerBase::ReadAll(const std::string& path) {
    std::string error;
    std::optional<std::string> bytes = Files::Read(path, &error);
    return bytes ? std::move(*bytes) : throw std::runtime_error(error);
}

} // namespace lumbrook
