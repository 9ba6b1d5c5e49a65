/*
 * Loads rigs by name, keeps them until the program ends and finds their parts by linear search,
 * where the first match wins.
 */
#include "engine/skeleton/rig.hpp"

#include "engine/core/log.hpp"
#include "engine/core/paths.hpp"
#include "engine/skeleton/format/rig_parser.hpp"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// The result points into the vector, so it holds only until the vector grows.
template <typename T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? nullptr : &*found;
}

template <typename T>
int IndexOfNamed(const std::vector<T>& items, std::string_view name) {
    const T* found = FindNamed(items, name);
    return found ? static_cast<int>(found - items.data()) : Rig::NONE;
}

Rig ReadFromContent(const std::string& name) {
    try {
        return ParseRig(name, RigFilesIn(paths::Content("rigs")));
    } catch (const RigError& error) {
        Log::Error("{}", error.what());
        // Empty text parses without a fault and leaves a rig with just its root bone, so callers
        // still get a valid Rig.
        return ParseRig(name, [](const std::string&) { return std::string(); });
    }
}

} // namespace

const Rig& Rig::Load(std::string_view name) {
    // A map does not move its entries, so references handed out earlier survive later loads. A
    // broken rig is kept as well, so its error is logged once.
    static std::map<std::string, Rig, std::less<>> rigs;
    auto found = rigs.find(name);
    if (found == rigs.end()) {
        found = rigs.emplace(name, ReadFromContent(std::string(name))).first;
    }
    return found->second;
}

int Rig::FindBone(std::string_view boneName) const {
    return IndexOfNamed(bones, boneName);
}

int Rig::FindSlot(std::string_view slotName) const {
    return IndexOfNamed(slots, slotName);
}

int Rig::FindPicture(std::string_view pictureName) const {
    return IndexOfNamed(pictures, pictureName);
}

const Skin* Rig::FindSkin(std::string_view skinName) const {
    return FindNamed(skins, skinName);
}

const Animation* Rig::FindAnimation(std::string_view animationName) const {
    return FindNamed(animations, animationName);
}

} // namespace engine
