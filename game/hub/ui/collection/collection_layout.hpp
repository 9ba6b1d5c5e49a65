/*
 * Declares the builder that assembles the collection popup under a given parent.
 */
#pragma once

#include "engine/ui/builders.hpp"

namespace lumbrook::hub {

class CollectionPopup;

CollectionPopup& BuildCollectionPopup(engine::ui::Parent parent);

} // namespace lumbrook::hub
