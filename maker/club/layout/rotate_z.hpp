#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// Spins its node.
class RotateZ final : public engine::Component {
public:
    explicit RotateZ(float anglesPerSecond = 1) : anglesPerSecond(anglesPerSecond) {}

    void OnUpdate() override {
        GetNode().SetLocalAngle(std::fmod(GetNode().LocalAngle() + anglesPerSecond * engine::Time::Delta(), 360.0F));
    }

private:
    float anglesPerSecond;
};

} // namespace quillora::subscription
