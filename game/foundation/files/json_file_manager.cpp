/*
 * Stores the bare JSON of a record without its type, so the type name goes unused both ways and a
 * read hands back whatever parses.
 */
#include "game/foundation/files/json_file_manager.hpp"

#include "engine/core/log.hpp"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>

namespace lumbrook {

void JsonFileManager::OnWrite(std::ostream& stream, std::string_view, const engine::Json& data) const {
    stream << data.Dump();
}

std::optional<engine::Json> JsonFileManager::OnRead(std::istream& file, std::string_view) const {
    file.seekg(0, std::ios::end);
    const std::streamsize length = file.tellg();
    file.seekg(0);
    // A failed tellg gives -1, which without the max would become a huge unsigned size.
    std::string buffer(static_cast<std::size_t>(std::max<std::streamsize>(length, 0)), '\0');
    file.read(buffer.data(), length);
    const std::streamsize read = file.gcount();
    if (read < length) {
        engine::Log::Error("Failed to read all data: {} / {} bytes", read, length);
        // Cut to what arrived, or the zeros that filled the buffer would be parsed as text.
        buffer.resize(static_cast<std::size_t>(read));
    }
    std::string error;
    std::optional<engine::Json> data = engine::Json::Parse(buffer, &error);
    return data ? data : throw std::runtime_error(error);
}

} // namespace lumbrook
