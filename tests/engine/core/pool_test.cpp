/*
 * Checks that a pool hands out released items again and destroys those beyond its limit.
 */
#include "engine/core/pool.hpp"

#include <gtest/gtest.h>

#include <deque>

namespace engine {
namespace {

struct Item : Tracked {};

TEST(Pool, ReusesWhatItKeepsAndHandsBackWhatIsBeyondItsSize) {
    // A deque keeps references to its earlier items valid while it grows at the end.
    std::deque<Item> made;
    std::vector<const Item*> destroyed;
    Pool<Item> pool({.create = [&]() -> Item& { return made.emplace_back(); },
                     .onDestroy = [&](Item& item) { destroyed.push_back(&item); },
                     .maxSize = 1});
    Item& first = pool.Get();
    Item& second = pool.Get();
    pool.Release(first);
    // The repeat must have no effect: taken for one item too many, it would put first among the
    // destroyed.
    pool.Release(first);
    pool.Release(second);
    EXPECT_EQ(destroyed, std::vector<const Item*>{&second});
    EXPECT_EQ(&pool.Get(), &first);
    EXPECT_EQ(made.size(), 2);
}

} // namespace
} // namespace engine
