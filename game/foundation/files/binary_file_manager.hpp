/*
 * Wraps each record in a CBOR object with the keys "type" and "data", which lets a read tell
 * another type's file from a damaged one. The first gives none quietly; the second throws, and the
 * base class's Read logs it.
 */
#pragma once

#include "game/foundation/files/file_manager_base.hpp"

#include <istream>
#include <ostream>
#include <stdexcept>

namespace lumbrook {

/// Keeps records as CBOR, together with the name of their type.
class BinaryFileManager final : public FileManagerBase {
    static constexpr const char* FILE_NAME_SUFFIX = "_BinaryData";

    // The base name "Player" becomes "Player_BinaryData", with no extension.
    std::string GetFileName(std::string_view baseName) const override {
        return std::string(baseName) + FILE_NAME_SUFFIX;
    }

    void OnWrite(std::ostream& stream, std::string_view typeName, const engine::Json& data) const override {
        stream << engine::Json::Object({{"type", typeName}, {"data", data}}).DumpCbor();
    }

    std::optional<engine::Json> OnRead(std::istream& stream, std::string_view typeName) const override {
        const std::optional<engine::Json> file = engine::Json::ParseCbor(ReadAll(stream));
        // A failed parse must be ruled out first, as Has needs an object to look in.
        if (!file || !file->Has("type")) {
            throw std::runtime_error("the file does not decode");
        }
        return (*file)["type"].AsString() == typeName ? std::optional((*file)["data"]) : std::nullopt;
    }
};

} // namespace lumbrook
