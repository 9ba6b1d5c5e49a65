/*
 * Adds the speed times the frame's delta to the target's angle on each update, so the turn rate
 * does not depend on the frame rate.
 */
#pragma once

#include "engine/scene/node.hpp"

namespace quillora::subscription {

/// Spins its target, its own node unless given.
class RotateZ final : public engine::Component {
public:
    explicit RotateZ(float anglesPerSecond = 1, engine::Node* target = nullptr)
        : anglesPerSecond(anglesPerSecond), target(target ? target : &GetNode()) {}

    void OnUpdate() override {
        if (target) {
            // The remainder keeps the angle within one turn: 350 plus 20 gives 10.
            target->SetLocalAngle(std::fmod(target->LocalAngle() + anglesPerSecond * engine::Time::Delta(), 360.0F));
        }
    }

private:
    float anglesPerSecond;
    engine::Ref<engine::Node> target;
};

} // namespace quillora::subscription
