#pragma once

#include "engine/skeleton/format/rig_text.hpp"
#include "engine/skeleton/rig.hpp"

namespace engine {

/// Turns the words of a rig's text into the bones, slots, pictures and colours that they stand for.
class RigNames {
public:
    /// One of the names that a list or a `~` pair stands for.
    struct Target {
        std::string name;
        bool mirrored = false;
    };

    explicit RigNames(Rig& rig) : _rig(rig) {}

    static std::vector<Target> Targets(std::string_view word);
    static Color ColorOf(const RigLine& line, std::string_view word);

    void SetSpriteFolder(std::string folder) { _spriteFolder = std::move(folder); }
    std::string SpriteOf(const std::string& word) const;
    int BoneOf(const RigLine& line, const std::string& name) const;
    int SlotOf(const RigLine& line, const std::string& name) const;
    /// A picture exists from its first mention.
    int PictureOf(const RigLine& line, const std::string& name);

private:
    Rig& _rig;
    std::string _spriteFolder;
};

} // namespace engine
