#pragma once

#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/skin.hpp"

#include <string_view>

namespace engine {

/// All that the figures of one kind share: bones, slots, skins and animations. See docs/rigs.md for its text form.
struct Rig {
    static constexpr int NONE = -1;

    struct Bone {
        std::string name;
        int parent = NONE;
        Placement setup{};
        /// The point, in the bone's own space, that lags behind; zero for a stiff bone.
        Vec2 trail{0, 0};
        float softness = 1;
        /// Goes where its parent takes it without turning with it.
        bool upright = false;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        glm::mat3 matrix{1};
        bool additive = false;
    };
    struct Picture {
        std::string name;
        /// What shows when the worn skin has no entry for it.
        Attachment fallback;
    };

    std::string name;
    /// A parent comes before its children.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Picture> pictures;
    std::vector<Skin> skins;
    std::vector<Animation> animations;
    Pose setupPose;
    float defaultMix = 0.2f;

    /// The content's rig of that name, read once and kept. A broken one is logged and comes back bare.
    static const Rig& Load(std::string_view name);

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    int FindPicture(std::string_view pictureName) const;
    const Skin* FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
};

} // namespace engine
