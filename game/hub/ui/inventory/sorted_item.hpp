#pragma once

namespace lumbrook::hub {

/// The groups of the inventory, in the order in which it shows them.
enum class SortedItem { Capsules, Food, Diamonds };

} // namespace lumbrook::hub
