/*
 * Copies sources outside the folders in BAKED_FOLDERS to the output, and throws a SourceError for
 * JSON that does not parse.
 */
#include "tools/bake/documents.hpp"

#include "engine/storage/json.hpp"

#include <algorithm>
#include <array>

namespace bake {
namespace {

// The closing slash keeps a file such as "artists.json" from counting as part of "art/".
constexpr std::array<std::string_view, 3> BAKED_FOLDERS = {"art/", "rigs/", "sound/"};

void Copy(Oven& oven, const std::string& source) {
    const std::string bytes = oven.Read(source);
    if (std::string reason; source.ends_with(".json") && !engine::Json::Parse(bytes, &reason)) {
        throw SourceError(source, reason);
    }
    // Parsing is only a check; the bytes are written as they were read.
    oven.Write(source, bytes);
}

} // namespace

void CopyDocuments(Oven& oven) {
    for (const std::string& source : oven.Sources("")) {
        if (std::ranges::none_of(BAKED_FOLDERS, [&](std::string_view folder) { return source.starts_with(folder); })) {
            Copy(oven, source);
        }
    }
}

} // namespace bake
