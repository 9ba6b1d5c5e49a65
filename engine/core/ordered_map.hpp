/*
 * Stores pairs in one vector, in the order they were added. Look-ups by key go through the const
 * `Find`, which scans from the front and compares with `==`, so keys need neither a hash nor an
 * ordering. A pointer, reference or iterator into the map is good only until an entry is added or
 * erased.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps insertion order. Look-ups are linear, and inserting or erasing moves its entries.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    // Duplicate keys are not merged here: from {{1, a}, {1, b}} the size is 2 and `Find(1)` gives
    // a.
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    /// The value, or none.
    template <class K = Key>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class K = Key>
    const Value* Find(const K& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key) {
                return &entry.second;
            }
        }
        return nullptr;
    }

    Value& operator[](const Key& key) {
        Value* found = Find(key);
        // A missing key is appended with a value-initialised `Value`, so even a read through this
        // operator can grow the map.
        return found ? *found : _entries.emplace_back(key, Value{}).second;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const Value* found = Find(key);
        return found ? *found : throw std::out_of_range("The key is not in the map");
    }
    template <class K = Key>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }
    bool erase(const Key& key) {
        // The lambda copies the key, because `key` may refer to an entry that the erasure itself
        // overwrites.
        return std::erase_if(_entries, [key](const value_type& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace engine
