/*
 * Loads the toys of every area from the balance file once and answers lookups by area or by type.
 * The file gives no positions: a toy's place in its area's list decides which plot it gets. Both
 * lookups return references into a static table, which stay valid while the program runs.
 */
#include "game/hub/toys/toy_data.hpp"

#include "engine/core/ordered_map.hpp"
#include "engine/storage/record.hpp"
#include "game/hub/world/stage/area_plan.hpp"
#include "game/hub/world/stage/stage.hpp"

#include <stdexcept>

namespace lumbrook::hub {

using namespace engine;

namespace {

// Toys differ in width only; this depth is the same for all.
constexpr float FOOTPRINT_DEPTH = 2.2F;

// The shape of one row in the file. Width is needed only while loading, to work out the footprint.
struct ToyRow : ToyData {
    /// Of the ground that it covers.
    float width = 0;

    // Fields left out of this list keep their defaults or are filled in by LoadToys, as position
    // and footprint are.
    ENGINE_RECORD(type, name, icon, price, width, pattern, bow, color, isInWater)
};

OrderedMap<HubAreaType, std::vector<ToyData>> LoadToys() {
    OrderedMap<HubAreaType, std::vector<ToyData>> toys;
    for (auto [area, rows] : LoadContent<OrderedMap<HubAreaType, std::vector<ToyRow>>>("balance/toys.json")) {
        for (ToyRow& row : rows) {
            // The number of toys already stored is the index of the next plot: the first row takes
            // plot 0, the second plot 1. An area needs at least as many plots as rows, and
            // reordering the file moves the toys.
            row.position = stage::OnGround(PlanOf(area).toyPlots.at(toys[area].size()));
            // The rectangle is centred on the toy: a width of 3 gives {-1.5, -1.1, 3, 2.2}.
            row.SetFootprint({{-row.width / 2, -FOOTPRINT_DEPTH / 2, row.width, FOOTPRINT_DEPTH}});
            // Storing the row as ToyData cuts off its width. This is also what creates the area's
            // entry, so an area without rows has none.
            toys[area].push_back(row);
        }
    }
    return toys;
}

} // namespace

const std::vector<ToyData>& ToysOf(HubAreaType area) {
    // The file is read at the first call and not again.
    static const auto toys = LoadToys();
    return toys.at(area);
}

// Searches area by area and throws if none has the type, so callers need not check the result.
const ToyData& ToyDataOf(ToyType type) {
    for (const HubAreaType area : ValuesOf<HubAreaType>()) {
        const std::vector<ToyData>& toys = ToysOf(area);
        if (const auto found = std::ranges::find(toys, type, &ToyData::type); found != toys.end()) {
            return *found;
        }
    }
    throw std::out_of_range("No area has the toy " + std::string(NameOf(type)));
}

} // namespace lumbrook::hub
