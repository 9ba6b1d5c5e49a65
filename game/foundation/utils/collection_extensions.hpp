#pragma once

#include "engine/core/random.hpp"

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

namespace lumbrook {
namespace collection_detail {

template <class List>
using ItemOf = std::ranges::range_value_t<List>;

template <class Other, class List>
concept SameItems = std::same_as<ItemOf<Other>, ItemOf<List>>;

} // namespace collection_detail

/// Random picks. For a plain shuffle, or a pick from a range that cannot be empty, see `engine::Random`.
class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    template <class List>
    using ItemOf = collection_detail::ItemOf<List>;

    /// The default value for an empty list.
    template <class List>
    static ItemOf<List> GetRandomItemFromList(const List& list) {
        return std::ranges::empty(list) ? ItemOf<List>{} : engine::Random::Pick(list);
    }

    /// Among the distinct values that are not excluded; the default value when none is left.
    template <class List, collection_detail::SameItems<List> Excluded>
    static ItemOf<List> GetRandomItemFromList(const List& list, const Excluded& itemsToExclude) {
        std::vector<ItemOf<List>> candidates;
        for (const auto& item : list) {
            if (std::ranges::count(itemsToExclude, item) == 0 && std::ranges::count(candidates, item) == 0) {
                candidates.push_back(item);
            }
        }
        return GetRandomItemFromList(candidates);
    }

    /// Among the other distinct values; the excluded one itself when the list holds no other.
    template <class List>
    static ItemOf<List> GetRandomItemFromList(const List& list, const ItemOf<List>& itemToExclude) {
        if (std::ranges::all_of(list, [&](const auto& item) { return item == itemToExclude; })) {
            return std::ranges::empty(list) ? ItemOf<List>{} : itemToExclude;
        }
        return GetRandomItemFromList(list, std::views::single(itemToExclude));
    }

    /// An element of an array that is not empty.
    template <class Array>
    static ItemOf<Array> GetRandomItemFromArray(const Array& array) {
        return engine::Random::Pick(array);
    }

    /// Among the elements that differ from `itemToExclude`, each copy counting on its own; the array must hold one.
    template <class Array>
    static ItemOf<Array> GetRandomItemFromArray(const Array& array, const ItemOf<Array>& itemToExclude) {
        std::vector<ItemOf<Array>> others;
        std::ranges::copy_if(array, std::back_inserter(others),
                             [&](const auto& item) { return !(item == itemToExclude); });
        return engine::Random::Pick(others);
    }

    /// An entry of a map that is not empty, each place of its order as likely as the others.
    template <class Map>
    static const ItemOf<Map>& GetRandomItemFromDictionary(const Map& map) {
        return engine::Random::Pick(map);
    }

    /// Among the entries under other keys; the map must hold one.
    template <class Map, class Key>
    static ItemOf<Map> GetRandomItemFromDictionary(const Map& map, const Key& keyToExclude) {
        std::vector<ItemOf<Map>> others;
        std::ranges::copy_if(map, std::back_inserter(others),
                             [&](const auto& entry) { return !(entry.first == keyToExclude); });
        return engine::Random::Pick(others);
    }

    /// In place, every order as likely as the others.
    template <class List>
    static void Shuffle(List& list) {
        engine::Random::Shuffle(list);
    }

    template <class List>
    static std::vector<ItemOf<List>> GetShuffledCopy(const List& list) {
        std::vector<ItemOf<List>> copy(std::ranges::begin(list), std::ranges::end(list));
        engine::Random::Shuffle(copy);
        return copy;
    }

    /// The sequence, then the lists that the map holds under `keys`, in the keys' order. Keys that it lacks add
    /// nothing.
    template <class Sequence, class Map, class Keys>
    static std::vector<ItemOf<Sequence>> AppendItemsFromDictionary(const Sequence& sequence, const Map& map,
                                                                   const Keys& keys) {
        std::vector<ItemOf<Sequence>> items(std::ranges::begin(sequence), std::ranges::end(sequence));
        for (const auto& key : keys) {
            if (const auto found = std::ranges::find(map, key, [](const auto& entry) { return entry.first; });
                found != std::ranges::end(map)) {
                items.insert(items.end(), std::ranges::begin(found->second), std::ranges::end(found->second));
            }
        }
        return items;
    }
};

} // namespace lumbrook
