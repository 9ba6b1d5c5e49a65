#pragma once

#include "engine/storage/record.hpp"

#include <utility>

namespace lumbrook {

/// A pair that content and saves can hold, as `value1` and `value2`. Each use names its own kind of pair by deriving
/// from it, so that the pair says what its two halves are.
template <class T1, class T2>
struct SerializableTuple {
    T1 value1{};
    T2 value2{};

    const T1& Item1() const { return value1; }
    const T2& Item2() const { return value2; }

    ENGINE_RECORD(value1, value2)

protected:
    SerializableTuple() = default;
    SerializableTuple(T1 item1, T2 item2) : value1(std::move(item1)), value2(std::move(item2)) {}
};

} // namespace lumbrook
