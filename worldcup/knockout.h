#pragma once
// The knockout bracket: a stage's ties settled once, the user's tie taking the
// score just played, and the next stage's ties formed from the winners.
#include <cstdint>
#include <span>

#include "worldcup/matchday.h"
#include "worldcup/random_source.h"
#include "worldcup/records.h"

namespace worldcup {

struct tie_goals {
    int goals_left = 0;
    int goals_right = 0;
    bool operator==(const tie_goals&) const = default;
};

// Always six draws: the left, right and level numbers (0-12; the level
// number plays no part), the cap number (0-12), the winner's goals w in
// [1, cap], a margin in [1, cap]. The left side wins unless its sum is the
// lower (equal sums go left); the loser scores w minus the margin, not below
// 0. Never level. The caller has seeded `random`.
tie_goals simulate_knockout_match(int strength_left, int strength_right, RandomSource& random);

// A stage counts as decided only when its flag reads 1 and every tie of it
// has unequal goals (a settled tie is never level; 0:0 ties under a flag of 1
// are a settling that never reached the file).
bool stage_decided(int decided_flag, std::span<const knockout_tie> ties);

// Settles the ties in order: seeds `random` once with `seed`, six draws per
// tie from the nations' strengths, the user's tie included; then the first
// side holding `user_nation` takes `goals` (the user's on his side), unless
// the score is level (a knockout match never ends level: a level score is a
// lost hand-over, and the simulated score stands).
void settle_ties(std::span<knockout_tie> ties, int user_nation, match_goals goals, std::uint32_t seed,
                 RandomSource& random);

// Semi-final 1: winners of quarter-finals 1 (left) and 2; semi-final 2:
// winners of 3 (left) and 4. Goals untouched.
void form_semi_finals(const quarter_finals& quarters, semi_finals& semis);
// The final: winners of semi-finals 1 (left) and 2; the third-place match:
// their losers, the one from semi-final 1 on the left. Goals untouched.
void form_final_stage(const semi_finals& semis, final_stage& finals);
// in_semi_finals / in_final_stage become 1 when the user's nation stands in
// one of the ties; never set back to 0.
void mark_user_in_semis(const semi_finals& semis, int user_nation, advance_flags& flags);
void mark_user_in_final_stage(const final_stage& finals, int user_nation, advance_flags& flags);

// The create logic of knockout result screen `stage` (4, 5, 6):
// `decide_knockout_stage` settles the stage's ties unless stage_decided()
// (no draw then), and gives whether it settled now; then the next ties are
// formed and the user's advance flag marked (4: semi-finals, 5: final stage,
// 6: nothing). A stage outside 4-6 changes nothing and gives false.
// A screen that settled now stores its ties, the next ties and the flags
// before it writes the stage's decided flag 1.
bool decide_knockout_stage(tournament& t, int stage, int decided_flag, int user_nation, match_goals goals,
                           std::uint32_t seed, RandomSource& random);

// The podium of a settled final stage: 1. the final's winner, 2. its loser,
// 3. the third-place match's winner.
struct podium {
    int first = 0;
    int second = 0;
    int third = 0;
};
podium podium_of(const final_stage& finals);

}  // namespace worldcup
