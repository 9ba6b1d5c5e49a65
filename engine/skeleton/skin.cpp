/*
 * Merges skins by appending entries, so those of the skin added last win.
 */
#include "engine/skeleton/skin.hpp"

#include <cmath>

namespace engine {

Skin& Skin::Add(const Skin* other) {
    // A vector must not insert a range of its own elements.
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
