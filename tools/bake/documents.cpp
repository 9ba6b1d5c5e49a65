#include "tools/bake/documents.hpp"

#include <algorithm>
#include <array>

namespace bake {
namespace {

constexpr std::array<std::string_view, 3> BAKED_FOLDERS = {"art/", "rigs/", "sound/"};

} // namespace

void CopyDocuments(Oven& oven) {
    for (const std::string& source : oven.Sources("")) {
        if (std::ranges::none_of(BAKED_FOLDERS, [&](std::string_view folder) { return source.starts_with(folder); })) {
            oven.Write(source, oven.Read(source));
        }
    }
}

} // namespace bake
