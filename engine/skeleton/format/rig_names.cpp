/*
 * Resolves the words of a rig's text against the rig being built, so a bone or slot must exist
 * before a line can refer to it. A failed lookup is reported on the asking line, while a picture
 * is added on demand, with the sprite folder in force at that moment.
 */
#include "engine/skeleton/format/rig_names.hpp"

#include "engine/core/strings.hpp"

namespace engine {

// "arm~,hip" gives armL, armR (mirrored) and hip, in that order; callers rely on L coming before
// R.
std::vector<RigNames::Target> RigNames::Targets(std::string_view word) {
    std::vector<Target> targets;
    for (std::string name : Split(word, ",")) {
        if (name.ends_with('~')) {
            name.pop_back();
            targets.push_back({name + "L", false});
            targets.push_back({name + "R", true});
        } else {
            targets.push_back({name, false});
        }
    }
    return targets;
}

Color RigNames::ColorOf(const RigLine& line, std::string_view word) {
    const auto color = Color::Parse(word);
    if (!color) {
        line.Fail("a colour is written #rrggbb, not " + std::string(word));
    }
    return *color;
}

std::string RigNames::SpriteOf(const std::string& word) const {
    if (word == "-") {
        return {};
    }
    // With the folder "cast", "arm" becomes "cast/arm", while "props/arm" stays as it is.
    return _spriteFolder.empty() || word.find('/') != std::string::npos ? word : _spriteFolder + "/" + word;
}

int RigNames::BoneOf(const RigLine& line, const std::string& name) const {
    const int bone = _rig.FindBone(name);
    if (bone == Rig::NONE) {
        line.Fail("unknown bone " + name);
    }
    return bone;
}

int RigNames::SlotOf(const RigLine& line, const std::string& name) const {
    const int slot = _rig.FindSlot(name);
    if (slot == Rig::NONE) {
        line.Fail("unknown slot " + name);
    }
    return slot;
}

int RigNames::PictureOf(const RigLine& line, const std::string& name) {
    // "-" is not added, so the lookup below gives NONE for it.
    if (name != "-" && _rig.FindPicture(name) == Rig::NONE) {
        _rig.pictures.push_back({name, {.sprite = SpriteOf(name), .origin = line.origin}});
    }
    return _rig.FindPicture(name);
}

} // namespace engine
