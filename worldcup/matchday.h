#pragma once
// A group matchday: the user's score taken into the user's fixture, the other
// fixtures of the matchday simulated from the nations' strengths, points and
// goals added, the quarter-final ties re-formed and the stage moved on.
#include <array>
#include <cstdint>

#include "worldcup/random_source.h"
#include "worldcup/records.h"

namespace worldcup {

// `team_strength`: Poland 3, Germany 10, ... Australia 0; 0 for any number
// that is no nation.
int team_strength(int nation);

// `goal_cap` of a cap number 0-12: 0-3 give 2, 4-10 give 3, 11-12 give 5.
int goal_cap(int cap_number);

// The user's goals and the opponent's in the match just played (gole1WC, gole2WC).
struct match_goals {
    int user = 0;
    int opponent = 0;
};

// What simulate_group_match gives: the winner (a nation, or 0 for a draw)
// and the two sides' goals.
struct group_match {
    int winner = 0;
    int goals_left = 0;
    int goals_right = 0;
    bool operator==(const group_match&) const = default;
};

// Draws the left, right, level and cap numbers (each 0-12), then a draw when
// the level number is over 9 or the sums are equal (one draw g in
// [1, cap], both score g), else the higher sum wins with goals w in [1, cap]
// and the loser scores w minus a margin in [1, cap], not below 0.
// Five draws for a draw, six for a win. The caller has seeded `random`.
group_match simulate_group_match(int strength_left, int strength_right, int nation_left, int nation_right,
                                 RandomSource& random);

// The fixtures that one decision filled, by group (0-3) and fixture (0-5).
struct decided_fixtures {
    std::array<std::array<bool, kFixtures>, kGroups> now{};
    int count() const;
};

// `decide_matchday` for the matchday `t.stage` (1-3): seeds `random` once
// with `seed`, then for groups A-D and the matchday's two fixtures in order
// fills each fixture still unplayed: the user's own (found by
// `user_nation`) from `goals` with no draw, a lost one won by the fixture's
// other nation; every other by simulate_group_match. Fixtures already played
// stay as they are, whatever a decided flag says. Nothing at a stage outside 1-3.
decided_fixtures decide_matchday(tournament& t, int user_nation, match_goals goals, std::uint32_t seed,
                                 RandomSource& random);

// `apply_matchday_points`: 3 points for a win, 1 each for a draw, goals
// scored and conceded, for the fixtures of `decided` only, so an unplayed
// fixture never counts and a fixture is never counted twice.
void apply_matchday_points(tournament& t, const decided_fixtures& decided);

// The whole create logic of the matchday results screen, on the stage of
// arrival 1-3: decide_matchday, apply_matchday_points, form_quarter_finals,
// then the stage plus 1. At any other stage nothing changes and it returns
// false (no draw is made).
bool settle_matchday(tournament& t, int user_nation, match_goals goals, std::uint32_t seed, RandomSource& random);

}  // namespace worldcup
