#pragma once
// The tournament's draws come from here. The screens pass the app's own
// generator; tests pass a scripted one. The seed is the clock in whole
// seconds, handed in by the caller: nothing here reads a clock.
#include <cstdint>

namespace worldcup {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed_with(std::uint32_t seed) = 0;
    // Whole number in [lo, hi], both included.
    virtual int range(int lo, int hi) = 0;
};

}  // namespace worldcup
