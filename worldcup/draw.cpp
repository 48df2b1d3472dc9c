/*
 * Turns one seed into a complete draw: the nations are laid out 1 to 16, shuffled in place and cut
 * into consecutive fours, so the shuffled order alone fixes each group and draw place.
 */
#include "worldcup/draw.h"

#include <numeric>
#include <utility>

namespace worldcup {

void shuffle_in_place(std::span<int> list, std::uint32_t seed, RandomSource& random) {
    random.seed_with(seed);
    for (int i = static_cast<int>(list.size()); i >= 2; --i) {
        int j = random.range(1, i);
        if (j < 1 || j > i) j = i;  // a source out of its range swaps nothing
        std::swap(list[static_cast<std::size_t>(i - 1)], list[static_cast<std::size_t>(j - 1)]);
    }
}

groups draw_groups(std::uint32_t seed, RandomSource& random) {
    std::array<int, kNations> nations{};
    std::iota(nations.begin(), nations.end(), 1);
    shuffle_in_place(nations, seed, random);
    groups g;
    // Index 6 lands in gr[1][2], the third place of group B.
    for (std::size_t i = 0; i < nations.size(); ++i) g.gr[i / kPlaces][i % kPlaces] = nations[i];
    return g;
}

}  // namespace worldcup
