#pragma once

#include "game/foundation/ui/bars/bars_manager_base.hpp"

namespace lumbrook::claw {

/// The claw game's currency bars: the coins bar shows while the energy offer asks for coins.
class BarsManager final : public BarsManagerBase {
public:
    using BarsManagerBase::BarsManagerBase;
};

} // namespace lumbrook::claw
