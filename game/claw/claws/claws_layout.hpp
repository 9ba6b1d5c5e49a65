#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace lumbrook::claw {

class BasicClawController;
class ClawControllerBase;

struct Claws {
    BasicClawController* basic = nullptr;
    /// All five, the basic one first.
    std::vector<ClawControllerBase*> all{};
};

/// Each is an inactive node named after its type.
Claws BuildClaws(engine::Node& parent);

} // namespace lumbrook::claw
