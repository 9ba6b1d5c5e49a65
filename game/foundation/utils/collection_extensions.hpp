#pragma once

#include "engine/core/random.hpp"

#include <algorithm>
#include <ranges>
#include <vector>

/// Random picks. For a plain shuffle, or a pick from a range that cannot be empty, see `engine::Random`.
namespace lumbrook::CollectionExtensions {

template <class List>
using ItemOf = std::ranges::range_value_t<List>;

template <class Other, class List>
concept SameItems = std::same_as<ItemOf<Other>, ItemOf<List>>;

/// The default value for an empty list.
template <class List>
ItemOf<List> GetRandomItemFromList(const List& list) {
    return std::ranges::empty(list) ? ItemOf<List>{} : engine::Random::Pick(list);
}

/// Among the distinct values that are not excluded; the default value when none is left.
template <class List, SameItems<List> Excluded>
ItemOf<List> GetRandomItemFromList(const List& list, const Excluded& itemsToExclude) {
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
ItemOf<List> GetRandomItemFromList(const List& list, const ItemOf<List>& itemToExclude) {
    if (std::ranges::all_of(list, [&](const auto& item) { return item == itemToExclude; })) {
        return std::ranges::empty(list) ? ItemOf<List>{} : itemToExclude;
    }
    return GetRandomItemFromList(list, std::views::single(itemToExclude));
}

template <class List>
std::vector<ItemOf<List>> GetShuffledCopy(const List& list) {
    std::vector<ItemOf<List>> copy(std::ranges::begin(list), std::ranges::end(list));
    engine::Random::Shuffle(copy);
    return copy;
}

} // namespace lumbrook::CollectionExtensions
