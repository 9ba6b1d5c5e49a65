/*
 * Searches a grid of cells for a cheap walk from a start to a target, in the manner of A*.
 * `FindPath` repeatedly takes the open cell with the lowest cost plus estimate, closes it, and
 * opens or improves its neighbours until the target itself is taken. All progress lives in `Visit`
 * records local to the call, so the cells are only read. `OpenSet` stores just addresses and asks
 * for each cell's rank anew at every take.
 */
#include "game/hub/world/grid/path_search.hpp"

#include <algorithm>

namespace lumbrook::hub {

using namespace engine;

namespace {

constexpr int NORMAL_COST = 10;
constexpr int DIAGONAL_COST = 14;

struct Visit {
    enum class State { Unseen, Open, Closed };

    State state = State::Unseen;
    int cost = 0;
    int costDistance = 0;
    const Cell* parent = nullptr;
};

/// The open cells. A newcomer takes the slot that was freed last, and the lowest slot wins a tie; that order decides
/// which of several equally cheap paths is walked.
class OpenSet {
public:
    bool IsEmpty() const { return _slots.empty(); }

    void Add(const Cell& cell) {
        if (_freeSlots.empty()) {
            _slots.push_back(&cell);
            return;
        }
        _slots[_freeSlots.back()] = &cell;
        _freeSlots.pop_back();
    }

    template <class Rank>
    const Cell& TakeLowest(Rank rank) {
        // A freed slot is null and ranks as the largest int, so real cells win over it. The set
        // must not be empty here.
        const auto lowest = std::ranges::min_element(
            _slots, {}, [&](const Cell* cell) { return cell ? rank(*cell) : std::numeric_limits<int>::max(); });
        const Cell& cell = *std::exchange(*lowest, nullptr);
        _freeSlots.push_back(static_cast<std::size_t>(lowest - _slots.begin()));
        // `IsEmpty` looks only at `_slots`, so the lists have to be cleared once every slot is
        // free.
        if (_freeSlots.size() == _slots.size()) {
            _slots.clear();
            _freeSlots.clear();
        }
        return cell;
    }

private:
    std::vector<const Cell*> _slots;
    std::vector<std::size_t> _freeSlots;
};

int StepCost(const Cell& from, const Cell& to) {
    return from.position.x != to.position.x && from.position.y != to.position.y ? DIAGONAL_COST : NORMAL_COST;
}

/// In cells and not in costs, so it guides the search only slightly.
int Estimate(const Cell& from, const Cell& target) {
    // From (0, 0) to (3, 2) this gives 5, while two diagonal steps and a straight one cost 38.
    const Vec2i apart = glm::abs(target.position - from.position);
    return apart.x + apart.y;
}

} // namespace

std::optional<std::vector<const Cell*>> FindPath(std::span<const Cell> cells, const Cell& start, const Cell& target,
                                                 CellType forbiddenTypes) {
    std::vector<Visit> visits(cells.size());
    // The index comes from the address, so the start, the target and all neighbours must be
    // elements of `cells`.
    const auto visitOf = [&](const Cell& cell) -> Visit& {
        return visits[static_cast<std::size_t>(&cell - cells.data())];
    };

    OpenSet open;
    open.Add(start);
    while (!open.IsEmpty()) {
        const Cell& current = open.TakeLowest([&](const Cell& cell) { return visitOf(cell).costDistance; });
        visitOf(current).state = Visit::State::Closed;
        // Checked when the target is taken, not when it is first seen, because a cheaper way to it
        // may turn up in between.
        if (&current == &target) {
            std::vector<const Cell*> path{&target};
            // The start is left out; if it is also the target, it has no parent and the path is
            // that one cell.
            for (const Cell* step = visitOf(target).parent; step && step != &start; step = visitOf(*step).parent) {
                path.push_back(step);
            }
            std::ranges::reverse(path);
            return path;
        }

        for (const Cell* neighbour : current.neighbours) {
            Visit& visit = visitOf(*neighbour);
            // This applies to the target too: if it is occupied or forbidden, the search runs dry
            // and returns nothing. The start is never tested.
            if (visit.state == Visit::State::Closed || neighbour->isOccupied || neighbour->IsOneOf(forbiddenTypes)) {
                continue;
            }
            const int cost = visitOf(current).cost + StepCost(current, *neighbour);
            const bool isNew = visit.state == Visit::State::Unseen;
            // A cheaper way to a cell that is already open only rewrites its record; adding it
            // again would put it in two slots.
            if (isNew || cost < visit.cost) {
                visit = {Visit::State::Open, cost, cost + Estimate(*neighbour, target), &current};
            }
            if (isNew) {
                open.Add(*neighbour);
            }
        }
    }
    return std::nullopt;
}

} // namespace lumbrook::hub
