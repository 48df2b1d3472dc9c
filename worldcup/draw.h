#pragma once
// The draw of a new tournament: sixteen nations dealt into four groups of
// four, no pots and no seeds.
#include <cstdint>
#include <span>

#include "worldcup/random_source.h"
#include "worldcup/records.h"

namespace worldcup {

// Fisher-Yates: seeds `random` once with `seed`, then for i from the length
// down to 2 draws j in [1, i] and swaps elements i and j (1-based). Nothing
// else draws in between, so one seed always gives the same order.
void shuffle_in_place(std::span<int> list, std::uint32_t seed, RandomSource& random);

// The nations 1 to 16 shuffled and dealt in order: elements 1-4 group A
// (places 1-4), 5-8 group B, 9-12 C, 13-16 D. One seed, fifteen draws.
groups draw_groups(std::uint32_t seed, RandomSource& random);

}  // namespace worldcup
