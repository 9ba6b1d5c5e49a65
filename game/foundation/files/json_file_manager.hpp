#pragma once

#include "game/foundation/files/file_manager_base.hpp"

#include <stdexcept>

namespace lumbrook {

/// Keeps records as JSON text.
class JsonFileManager final : public FileManagerBase {
    std::string GetFileName(std::string_view baseName) const override { return std::string(baseName) + ".json"; }

    std::string OnWrite(std::string_view, const engine::Json& data) const override { return data.Dump(); }

    std::optional<engine::Json> OnRead(std::string_view, std::string_view bytes) const override {
        std::string error;
        std::optional<engine::Json> data = engine::Json::Parse(bytes, &error);
        return data ? data : throw std::runtime_error(error);
    }
};

} // namespace lumbrook
