#pragma once
#include <cstdint>

namespace platform {

// Where every random draw of the game comes from. The app holds one; a test
// puts a scripted one in its place to choose the outcomes and read the seeds.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed_with(std::uint32_t seed) = 0;
    // Whole number in [lo, hi], both included.
    virtual int range(int lo, int hi) = 0;
};

// A small generator of our own so a seed gives the same numbers on every
// standard library (std::uniform_int_distribution does not).
class Random : public RandomSource {
public:
    explicit Random(std::uint32_t seed = 0) { seed_with(seed); }
    void seed_with(std::uint32_t seed) override;
    int range(int lo, int hi) override;
    std::uint32_t next_u32();

private:
    std::uint64_t state_ = 0;
};

}  // namespace platform
