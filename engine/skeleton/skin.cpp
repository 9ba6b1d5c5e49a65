#include "engine/skeleton/skin.hpp"

#include <cmath>

namespace engine {

glm::mat3 Placement::Matrix() const {
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    const float lean = skew == 0 ? 0 : std::tan(glm::radians(skew));
    return {glm::vec3(cosine, sine, 0) * scale.x, glm::vec3(cosine * lean - sine, sine * lean + cosine, 0) * scale.y,
            glm::vec3(position, 1)};
}

Skin& Skin::Add(const Skin* other) {
    if (other && other != this) {
        pictures.insert(pictures.end(), other->pictures.begin(), other->pictures.end());
        shifts.insert(shifts.end(), other->shifts.begin(), other->shifts.end());
    }
    return *this;
}

void Skin::Clear() {
    pictures.clear();
    shifts.clear();
}

} // namespace engine
