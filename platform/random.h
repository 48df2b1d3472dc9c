#pragma once
#include <cstdint>

namespace platform {

// A small generator of our own so a seed gives the same numbers on every
// standard library (std::uniform_int_distribution does not).
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { seed_with(seed); }
    void seed_with(std::uint32_t seed);
    // Seeds from the wall clock in whole seconds, unless a fixed seed was set
    // (tests): then the fixed seed is used again, so "same second" holds.
    void seed_from_clock();
    void set_fixed_seed(std::uint32_t seed) { fixed_ = true; fixed_seed_ = seed; seed_with(seed); }
    // Whole number in [lo, hi], both included.
    int range(int lo, int hi);
    std::uint32_t next_u32();

private:
    std::uint64_t state_ = 0;
    bool fixed_ = false;
    std::uint32_t fixed_seed_ = 0;
};

}  // namespace platform
