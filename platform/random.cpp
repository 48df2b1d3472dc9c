/*
 * Produces repeatable pseudo-random numbers: each draw advances one 64-bit state and scrambles the
 * old state into 32 bits, and whole-number ranges are built on those draws.
 */
#include "platform/random.h"

namespace platform {
namespace {

// pcg32 (XSH RR) with a fixed stream: one 64-bit word of state.
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr std::uint64_t kIncrement = 1442695040888963407ULL;

std::uint64_t splitmix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

void Random::seed_with(std::uint32_t seed) {
    state_ = 0;
    next_u32();
    state_ += splitmix64(seed);
    next_u32();
}

std::uint32_t Random::next_u32() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int lo, int hi) {
    if (hi < lo) {
        const int t = lo;
        lo = hi;
        hi = t;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Only the full int range gives a span of 2^32, which would become 0 in the 32-bit n and
    // divide by zero below, so one raw draw is used as it is.
    if (span > 0xFFFFFFFFULL) return static_cast<int>(static_cast<std::int64_t>(lo) + next_u32());
    const auto n = static_cast<std::uint32_t>(span);
    // Reject the low values that would make some results more likely than others.
    const std::uint32_t threshold = static_cast<std::uint32_t>(-n) % n;
    // For n = 6 the threshold is 2^32 mod 6 = 4, so draws 0 to 3 are thrown away and repeated.
    for (;;) {
        const std::uint32_t r = next_u32();
        if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(lo) + r % n);
    }
}

}  // namespace platform
