#pragma once

#include "game/foundation/files/file_manager_base.hpp"

namespace lumbrook {

/// Keeps records as JSON text.
class JsonFileManager final : public FileManagerBase {
    std::string GetFileName(std::string_view baseName) const override { return std::string(baseName) + ".json"; }

    std::string OnWrite(std::string_view, const engine::Json& data) const override { return data.Dump(); }

    /// A file that gives fewer bytes than its length is logged, and what it gave is parsed.
    std::optional<engine::Json> OnRead(std::string_view, const std::string& path) const override;
};

} // namespace lumbrook
