/*
 * Checks that Range leaves out its upper bound, yet returns the bound when both are equal.
 */
#include "engine/base/random.h"

#include <set>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, CoversAHalfOpenRange) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
}

}  // namespace
}  // namespace engine
