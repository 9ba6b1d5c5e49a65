#pragma once

#include "game/hub/world/grid/cell.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace lumbrook::hub {

/// The open cells of a path search. A newcomer takes the slot that was freed last, and the lowest slot wins a tie;
/// that order decides which of several equally cheap paths is walked.
class OpenSet {
public:
    bool IsEmpty() const { return _slots.size() == _freeSlots.size(); }

    void Add(const Cell& cell) {
        if (_freeSlots.empty()) {
            _slots.push_back(&cell);
            return;
        }
        _slots[_freeSlots.back()] = &cell;
        _freeSlots.pop_back();
    }

    /// The cell of the lowest `CostDistance`, taken out.
    const Cell& TakeLowest() {
        const auto lowest = std::ranges::min_element(
            _slots, {}, [](const Cell* cell) { return cell ? cell->CostDistance() : std::numeric_limits<int>::max(); });
        const Cell& cell = *std::exchange(*lowest, nullptr);
        _freeSlots.push_back(static_cast<std::size_t>(lowest - _slots.begin()));
        // Once empty, the slots start again from the first.
        if (IsEmpty()) {
            _slots.clear();
            _freeSlots.clear();
        }
        return cell;
    }

private:
    std::vector<const Cell*> _slots;
    std::vector<std::size_t> _freeSlots;
};

} // namespace lumbrook::hub
