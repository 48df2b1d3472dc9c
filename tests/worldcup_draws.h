#pragma once
// Scripted draws of the tournament's simulations, one call per simulated
// match, so a test reads as the matches it decides.
#include <map>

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

// A knockout tie settled by the script alone: 12 against 0 outweighs any
// strength, level number 5, cap 5. The left (or right) side wins with `w`
// goals, the loser scoring w minus `m`, not below 0.
inline void left_wins(ScriptedRandom& r, int w, int m) { won_match(r, 12, 0, 5, 11, 5, w, m); }
inline void right_wins(ScriptedRandom& r, int w, int m) { won_match(r, 0, 12, 5, 11, 5, w, m); }

// The group draw's fifteen draws, j for i = 16 down to 2; j = i (the
// default) leaves nation i where it is.
inline void group_draw(ScriptedRandom& r, const std::map<int, int>& swaps = {}) {
    for (int i = 16; i >= 2; --i) r.expect(1, i, swaps.count(i) ? swaps.at(i) : i);
}

}  // namespace worldcup_draws
