/*
 * Draws batches of integers from seeded generators and checks that equal seeds repeat a sequence,
 * that results stay within inclusive bounds, and that a three-value range is hit evenly. The seeds
 * are fixed, so a failure can be repeated.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

using platform::Random;

namespace {

std::vector<int> draws(Random& r, int n, int lo, int hi) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(r.range(lo, hi));
    return v;
}

TEST(Random, SameSeedSameNumbers) {
    Random a(7), b(7), c(8);
    const auto va = draws(a, 50, 1, 100);
    EXPECT_EQ(va, draws(b, 50, 1, 100));
    EXPECT_NE(va, draws(c, 50, 1, 100));
}

TEST(Random, RangeStaysInBoundsAndCoversThem) {
    Random r(12345);
    struct Case {
        int lo, hi;
    };
    for (auto [lo, hi] : std::vector<Case>{{1, 6}, {0, 0}, {-3, 3}, {1, 16}, {INT_MIN, INT_MAX}, {INT_MAX - 1, INT_MAX}}) {
        SCOPED_TRACE(std::to_string(lo) + ".." + std::to_string(hi));
        std::map<int, int> seen;
        for (int v : draws(r, 3000, lo, hi)) {
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen[v]++;
        }
        // The width is taken in long long because INT_MAX - INT_MIN overflows int. Narrow ranges
        // must show every value within 3000 draws: -3..3 gives 7 keys.
        if (static_cast<long long>(hi) - lo < 20) {
            EXPECT_EQ(seen.size(), static_cast<size_t>(hi - lo + 1));
        }
    }
    // Bounds given the wrong way round still give a number between them.
    for (int v : draws(r, 200, 5, 1)) {
        EXPECT_GE(v, 1);
        EXPECT_LE(v, 5);
    }
    // Even spread over a range that does not divide 2^32.
    std::map<int, int> counts;
    for (int v : draws(r, 30000, 1, 3)) counts[v]++;
    for (auto [v, n] : counts) EXPECT_NEAR(n, 10000, 400) << v;
}

}  // namespace
