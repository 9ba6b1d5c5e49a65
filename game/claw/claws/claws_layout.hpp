#pragma once

namespace engine {
class Node;
}

namespace lumbrook::claw {

class BasicClawController;
class ClawController;
class BigClawsController;
class MagnetController;
class ShooterController;
class VacuumController;

/// The five claws of the machine.
struct Claws {
    BasicClawController* basicClaw = nullptr;
    ShooterController* shooter = nullptr;
    VacuumController* vacuum = nullptr;
    MagnetController* magnet = nullptr;
    BigClawsController* bigClaws = nullptr;
};

/// Each is an inactive node named after its type.
Claws BuildClaws(engine::Node& parent);

} // namespace lumbrook::claw
