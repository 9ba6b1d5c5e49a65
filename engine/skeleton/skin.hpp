#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace engine {

/// A flat transform, as a rig's text gives it.
struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};
    float skew = 0;

    /// In line: every bone of every figure asks for it, every frame.
    glm::mat3 Matrix() const {
        const float cosine = std::cos(glm::radians(rotation));
        const float sine = std::sin(glm::radians(rotation));
        const float lean = skew == 0 ? 0 : std::tan(glm::radians(skew));
        return {glm::vec3(cosine, sine, 0) * scale.x,
                glm::vec3(cosine * lean - sine, sine * lean + cosine, 0) * scale.y, glm::vec3(position, 1)};
    }
    Placement Mirrored() const { return {{-position.x, position.y}, -rotation, scale, -skew}; }
};

/// The sprite that stands for a picture, and how it lies in its slot. An empty sprite name hides the picture.
struct Attachment {
    std::string sprite;
    glm::mat3 matrix{1};
    Color color{1, 1, 1, 1};
    /// "file:line", for the bake's messages.
    std::string origin;
};

/// One look of a rig: sprites for some of its pictures, and shifts for some of its bones.
struct Skin {
    struct Picture {
        int id = 0;
        Attachment attachment;
    };
    struct Shift {
        int bone = 0;
        Placement placement;
    };

    std::string name;
    /// Of two entries for one picture or bone the later holds.
    std::vector<Picture> pictures{};
    std::vector<Shift> shifts{};

    /// Lays another skin of the same rig over this one. None adds nothing.
    Skin& Add(const Skin* other);
    void Clear();
};

} // namespace engine
