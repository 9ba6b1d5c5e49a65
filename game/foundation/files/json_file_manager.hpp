#pragma once

#include "game/foundation/files/file_manager_base.hpp"

namespace lumbrook {

/// Keeps records as JSON text.
class JsonFileManager final : public FileManagerBase {
    std::string GetFileName(std::string_view baseName) const override { return std::string(baseName) + ".json"; }

    /// UTF-8 without a byte-order mark.
    void OnWrite(std::ostream& stream, std::string_view, const engine::Json& data) const override;

    /// A file that gives fewer bytes than its length is logged, and what it gave is parsed.
    std::optional<engine::Json> OnRead(std::istream& stream, std::string_view) const override;
};

} // namespace lumbrook
