/*
 * Copies the files of the rigs folder to the output and parses the rigs among them to check that
 * their sprites exist. The work runs in parallel over one shared art library and one set of rig
 * files, and `InParallel` gathers the failures.
 */
#include "tools/bake/rigs/rigs.hpp"

#include "engine/skeleton/format/rig_parser.hpp"
#include "tools/bake/sprites/art_library.hpp"

namespace bake {
namespace {

void CheckSprite(const engine::Attachment& attachment, const ArtLibrary& art) {
    // An empty name means that no sprite is shown, which is allowed.
    if (!attachment.sprite.empty() && !art.Sprites().contains(attachment.sprite)) {
        throw SourceError(attachment.origin, "unknown sprite " + attachment.sprite);
    }
}

void CheckSprites(const engine::Rig& rig, const ArtLibrary& art) {
    std::vector<bool> isInASkin(rig.pictures.size());
    for (const engine::Skin& skin : rig.skins) {
        for (const auto& [id, attachment] : skin.pictures) {
            CheckSprite(attachment, art);
            isInASkin[id] = true;
        }
    }
    for (std::size_t id = 0; id < rig.pictures.size(); ++id) {
        if (!isInASkin[id]) {
            // A fallback is checked only for a picture that no skin fills.
            CheckSprite(rig.pictures[id].fallback, art);
        }
    }
}

} // namespace

void BakeRigs(Oven& oven) {
    const ArtLibrary art(oven);
    const engine::RigFiles files = engine::RigFilesIn(oven.ContentFolder() / "rigs");
    const std::vector<std::string> sources = oven.Sources("rigs");
    InParallel(sources.size(), [&](std::size_t index) {
        std::filesystem::path name = std::filesystem::path(sources[index]).lexically_relative("rigs");
        oven.Write(sources[index], oven.Read(sources[index]));
        if (name.extension() == ".rig") {
            // The parser takes the name without folder and extension: "rigs/a/b.rig" becomes
            // "a/b".
            CheckSprites(engine::ParseRig(name.replace_extension(), files), art);
        }
    });
}

} // namespace bake
