#pragma once

#include "engine/core/enum_names.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace lumbrook::hub {

enum class BubbleBaseType { Talk, Think };
ENGINE_ENUM(BubbleTypeArea, Toy, Food, Misc);
ENGINE_ENUM(BubbleTypeShared, Heart, EmotionConfused, EmotionExcited, EmotionHappy, EmotionSmiling1, EmotionSmiling2,
            EmotionSmirking, EmotionWinking);

namespace bubbles {

/// The pictures of one topic of an area, as sprite names. The name only labels the row for whoever edits it.
class HubDataEntryList {
public:
    HubDataEntryList(BubbleTypeArea type, std::vector<std::string> sprites)
        : _type(type), _sprites(std::move(sprites)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    BubbleTypeArea Type() const { return _type; }
    const std::vector<std::string>& Sprites() const { return _sprites; }

private:
    std::string _name;
    BubbleTypeArea _type;
    std::vector<std::string> _sprites;
};

/// One picture of a type, as a sprite name.
template <class T>
class DataEntry {
public:
    DataEntry(T type, std::string sprite) : _type(type), _sprite(std::move(sprite)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    T Type() const { return _type; }
    const std::string& Sprite() const { return _sprite; }

private:
    std::string _name;
    T _type;
    std::string _sprite;
};

/// Each row of a table is labelled with its type's name.
template <class Row>
void NameRowsByType(std::vector<Row>& rows) {
    for (Row& row : rows) {
        row.SetName(std::string(engine::NameOf(row.Type())));
    }
}

/// What the characters of one area talk about, by topic. The topics are unique, and no list is empty.
class HubData {
public:
    explicit HubData(std::vector<HubDataEntryList> bubbleDataLists) : _bubbleDataLists(std::move(bubbleDataLists)) {}

    /// Labels the rows after their topics, as they are edited.
    void OnValidate() { NameRowsByType(_bubbleDataLists); }
    const std::vector<HubDataEntryList>& BubbleDataLists() const { return _bubbleDataLists; }
    /// Built from the rows when first asked for, and kept.
    const std::map<BubbleTypeArea, HubDataEntryList>& BubbleContentMap() const;

private:
    std::vector<HubDataEntryList> _bubbleDataLists;
    mutable std::optional<std::map<BubbleTypeArea, HubDataEntryList>> _bubbleDataMap;
};

/// The picture of each shared emotion.
class SharedData {
public:
    explicit SharedData(std::vector<DataEntry<BubbleTypeShared>> bubbleDataList)
        : _bubbleDataList(std::move(bubbleDataList)) {}

    void OnValidate() { NameRowsByType(_bubbleDataList); }
    /// Built from the rows when first asked for, and kept.
    const std::map<BubbleTypeShared, DataEntry<BubbleTypeShared>>& BubbleContentMap() const;

private:
    std::vector<DataEntry<BubbleTypeShared>> _bubbleDataList;
    mutable std::optional<std::map<BubbleTypeShared, DataEntry<BubbleTypeShared>>> _bubbleDataMap;
};

} // namespace bubbles
} // namespace lumbrook::hub
