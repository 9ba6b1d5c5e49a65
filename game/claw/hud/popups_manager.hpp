#pragma once

#include "game/foundation/ui/popups/popups_manager_base.hpp"

namespace lumbrook::claw {

/// The claw game's popups: only the energy offer.
class PopupsManager final : public PopupsManagerBase {
public:
    using PopupsManagerBase::PopupsManagerBase;
};

} // namespace lumbrook::claw
