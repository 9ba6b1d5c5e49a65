#pragma once

#include "engine/scene/component.hpp"

namespace lumbrook {

/// Makes its node, with the game's global services on and beneath it, outlive scene loads. A later copy destroys its
/// own node instead.
class SingletonManager final : public engine::Component {
public:
    void OnCreate() override;
};

/// The carrier with all its services: sound, the loading screen, notices, input loss, playtime and cheats.
void BuildPersistentCarrier(engine::Node& root);

} // namespace lumbrook
