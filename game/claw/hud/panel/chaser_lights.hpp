#pragma once

#include "engine/ui/graphics/graphic.hpp"

namespace lumbrook::claw {

/// A string of coloured bulbs along the longer side of its rectangle, with a light that runs through them.
class ChaserLights final : public engine::ui::Graphic {
public:
    /// A negative speed, in bulbs a second, runs the light backwards.
    ChaserLights(float spacing, float speed);

private:
    void Emit(engine::DrawList& list) override;

    float _spacing;
    float _speed;
};

} // namespace lumbrook::claw
