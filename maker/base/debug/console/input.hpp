#pragma once

#include "engine/scene/node.hpp"

namespace quillora::debug {

/// Marks the console's unlock field, which also takes its commands once it is open.
class Input final : public engine::Component {
public:
    void SetActive(bool active) { GetNode().SetActive(active); }
};

} // namespace quillora::debug
