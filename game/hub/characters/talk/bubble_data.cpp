#include "game/hub/characters/talk/bubble_data.hpp"

#include "engine/core/log.hpp"

namespace lumbrook::hub::bubbles {

namespace {

/// The first row of each type counts; a second one is a fault of the table.
template <class Row>
auto MapByType(const std::vector<Row>& rows) {
    std::map<decltype(rows.front().Type()), Row> map;
    for (const Row& row : rows) {
        if (!map.try_emplace(row.Type(), row).second) {
            engine::Log::Error("Two bubble rows for {}", row.Type());
        }
    }
    return map;
}

} // namespace

const std::map<BubbleTypeArea, HubDataEntryList>& HubData::BubbleContentMap() const {
    if (!_bubbleDataMap) {
        _bubbleDataMap = MapByType(_bubbleDataLists);
    }
    return *_bubbleDataMap;
}

const std::map<BubbleTypeShared, DataEntry<BubbleTypeShared>>& SharedData::BubbleContentMap() const {
    if (!_bubbleDataMap) {
        _bubbleDataMap = MapByType(_bubbleDataList);
    }
    return *_bubbleDataMap;
}

} // namespace lumbrook::hub::bubbles
