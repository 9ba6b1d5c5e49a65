/*
 * Declares the builder of the unlock card under a given parent.
 */
#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::hub {

class UnlockedObjectPopup;

UnlockedObjectPopup& BuildUnlockedObjectPopup(engine::ui::Parent parent);

} // namespace lumbrook::hub
