#pragma once

#include "engine/scene/component.hpp"

namespace quillora {

/// Marks the maker's intro scene. It has no behaviour of its own.
class IntroSceneController final : public engine::Component {};

} // namespace quillora
