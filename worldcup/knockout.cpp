/*
 * Carries the tournament through its knockout stages. decide_knockout_stage picks the ties of the
 * asked stage, settles them unless they already stand decided, then fills in the nations of the
 * following stage. The ties live inside the tournament and are written through spans, so the
 * pairing step reads the goals just settled. Pairing and flag marking run on each call for stages
 * 4 and 5, whether or not anything was settled.
 */
#include "worldcup/knockout.h"

#include <algorithm>

namespace worldcup {

tie_goals simulate_knockout_match(int strength_left, int strength_right, RandomSource& random) {
    const int left = random.range(0, 12);
    const int right = random.range(0, 12);
    random.range(0, 12);  // the level number: drawn, as in a group match, but no knockout tie ends level
    const int cap = goal_cap(random.range(0, 12));
    const int w = random.range(1, cap);
    const int m = random.range(1, cap);
    // With w 3 and m 1 the loser scores 2; with w 2 and m 3 the difference is -1 and the loser
    // scores 0. Both draws are at least 1, so the loser stays below w.
    const int loser = w - m < 0 ? 0 : w - m;
    if (left + strength_left < right + strength_right) return {loser, w};
    return {w, loser};
}

bool stage_decided(int decided_flag, std::span<const knockout_tie> ties) {
    // all_of holds for an empty span, so the emptiness check keeps a stage without ties from
    // counting as decided.
    return decided_flag == 1 && !ties.empty() &&
           std::all_of(ties.begin(), ties.end(), [](const knockout_tie& t) { return t.goals_left != t.goals_right; });
}

void settle_ties(std::span<knockout_tie> ties, int user_nation, match_goals goals, std::uint32_t seed,
                 RandomSource& random) {
    random.seed_with(seed);
    for (knockout_tie& t : ties) {
        // The user's tie is simulated too and overwritten afterwards, so its six draws are spent
        // and the score played cannot shift the other ties' results.
        const tie_goals g = simulate_knockout_match(team_strength(t.nation_left), team_strength(t.nation_right), random);
        t.goals_left = g.goals_left;
        t.goals_right = g.goals_right;
    }
    if (goals.user == goals.opponent || !is_nation(user_nation)) return;
    for (knockout_tie& t : ties) {
        if (t.nation_left == user_nation) {
            t.goals_left = goals.user;
            t.goals_right = goals.opponent;
            return;
        }
        if (t.nation_right == user_nation) {
            t.goals_left = goals.opponent;
            t.goals_right = goals.user;
            return;
        }
    }
}

void form_semi_finals(const quarter_finals& quarters, semi_finals& semis) {
    for (std::size_t k = 0; k < kSemiFinals; ++k) {
        // For k = 1 this pairs quarters[2] with quarters[3].
        semis[k].nation_left = tie_winner(quarters[2 * k]);
        semis[k].nation_right = tie_winner(quarters[2 * k + 1]);
    }
}

void form_final_stage(const semi_finals& semis, final_stage& finals) {
    finals[0].nation_left = tie_winner(semis[0]);
    finals[0].nation_right = tie_winner(semis[1]);
    finals[1].nation_left = tie_loser(semis[0]);
    finals[1].nation_right = tie_loser(semis[1]);
}

namespace {
bool user_stands_in(std::span<const knockout_tie> ties, int user_nation) {
    // Ties not yet formed hold nation 0, so without is_nation a user nation of 0 would match them.
    return is_nation(user_nation) &&
           std::any_of(ties.begin(), ties.end(), [&](const knockout_tie& t) { return in_tie(t, user_nation); });
}
}  // namespace

void mark_user_in_semis(const semi_finals& semis, int user_nation, advance_flags& flags) {
    if (user_stands_in(semis, user_nation)) flags.in_semi_finals = 1;
}

void mark_user_in_final_stage(const final_stage& finals, int user_nation, advance_flags& flags) {
    if (user_stands_in(finals, user_nation)) flags.in_final_stage = 1;
}

bool decide_knockout_stage(tournament& t, int stage, int decided_flag, int user_nation, match_goals goals,
                           std::uint32_t seed, RandomSource& random) {
    const std::span<knockout_tie> ties = stage_ties(t, stage);
    if (ties.empty()) return false;
    const bool settle = !stage_decided(decided_flag, ties);
    if (settle) settle_ties(ties, user_nation, goals, seed, random);
    if (stage == kQuarterStage) {
        form_semi_finals(t.quarter_finals, t.semi_finals);
        mark_user_in_semis(t.semi_finals, user_nation, t.advance_flags);
    } else if (stage == kSemiStage) {
        form_final_stage(t.semi_finals, t.final_stage);
        mark_user_in_final_stage(t.final_stage, user_nation, t.advance_flags);
    }
    return settle;
}

podium podium_of(const final_stage& finals) {
    return {tie_winner(finals[0]), tie_loser(finals[0]), tie_winner(finals[1])};
}

}  // namespace worldcup
