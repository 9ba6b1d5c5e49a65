#pragma once

#include "engine/scene/component.hpp"

namespace lumbrook::hub {

/// A cell of a grid popup, which pops in with its neighbours each time the popup opens.
class CollectionElementBase : public engine::Component {};

} // namespace lumbrook::hub
