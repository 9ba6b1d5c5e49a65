#pragma once

#include "engine/ui/builders.hpp"
#include "game/foundation/ui/bars/bars_manager_base.hpp"

namespace lumbrook {

/// "CoinsBar" and "MaterialsBar", 440 by 150, for a `BarsManagerBase`. Both slide down from the parent's top edge to
/// the same place: `x` from the anchor to their middle.
BarsManagerBase::Definition BuildCurrencyBars(engine::ui::Parent parent, engine::ui::Anchor anchor = engine::ui::Top,
                                              float x = 0);

} // namespace lumbrook
