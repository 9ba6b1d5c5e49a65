#pragma once

#include "game/foundation/files/file_manager_base.hpp"

#include <stdexcept>

namespace lumbrook {

/// Keeps records as CBOR, together with the name of their type.
class BinaryFileManager final : public FileManagerBase {
    static constexpr const char* FILE_NAME_SUFFIX = "_BinaryData";

    std::string GetFileName(std::string_view baseName) const override {
        return std::string(baseName) + FILE_NAME_SUFFIX;
    }

    std::string OnWrite(std::string_view typeName, const engine::Json& data) const override {
        return engine::Json::Object({{"type", typeName}, {"data", data}}).DumpCbor();
    }

    std::optional<engine::Json> OnRead(std::string_view typeName, const std::string& path) const override {
        const std::optional<engine::Json> file = engine::Json::ParseCbor(ReadAll(path));
        if (!file || !file->Has("type")) {
            throw std::runtime_error("the file does not decode");
        }
        return (*file)["type"].AsString() == typeName ? std::optional((*file)["data"]) : std::nullopt;
    }
};

} // namespace lumbrook
