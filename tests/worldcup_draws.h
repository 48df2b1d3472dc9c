#pragma once
// Scripted draws of the tournament's simulations, one call per simulated
// match, so a test reads as the matches it decides.
#include "scripted_random.h"

namespace worldcup_draws {

// A group match that ends level by its level number (10): five draws, both
// sides scoring g under the cap of `cap_number`.
inline void level_group_match(ScriptedRandom& r, int g, int cap_number = 12, int cap = 5) {
    r.expect(0, 12, 0);
    r.expect(0, 12, 0);
    r.expect(0, 12, 10);
    r.expect(0, 12, cap_number);
    r.expect(1, cap, g);
}

// A match with a winner (group or knockout): the left, right, level and cap
// numbers, then the winner's goals and the margin under `cap`.
inline void won_match(ScriptedRandom& r, int left, int right, int level, int cap_number, int cap, int w, int m) {
    r.expect(0, 12, left);
    r.expect(0, 12, right);
    r.expect(0, 12, level);
    r.expect(0, 12, cap_number);
    r.expect(1, cap, w);
    r.expect(1, cap, m);
}

}  // namespace worldcup_draws
