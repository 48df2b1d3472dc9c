/*
 * Plays one group matchday on the tournament record. settle_matchday runs the steps:
 * decide_matchday writes winners and goals into the unplayed fixtures and notes which ones it
 * filled, apply_matchday_points adds points and goals for those alone, then the quarter-final ties
 * are re-formed and the stage moves on. The tallies are running sums, so applying the same note of
 * filled fixtures twice would count its matches twice.
 */
#include "worldcup/matchday.h"

#include "worldcup/standings.h"

namespace worldcup {

int team_strength(int nation) {
    static constexpr std::array<int, kNations> kStrength{3, 10, 6, 6, 9, 7, 9, 6, 2, 1, 4, 3, 0, 1, 0, 0};
    return is_nation(nation) ? kStrength[static_cast<std::size_t>(nation - 1)] : 0;
}

int goal_cap(int cap_number) {
    if (cap_number >= 11) return 5;
    if (cap_number >= 4) return 3;
    return 2;
}

group_match simulate_group_match(int strength_left, int strength_right, int nation_left, int nation_right,
                                 RandomSource& random) {
    const int left = random.range(0, 12);
    const int right = random.range(0, 12);
    const int level = random.range(0, 12);
    const int cap = goal_cap(random.range(0, 12));
    const int left_sum = left + strength_left;
    const int right_sum = right + strength_right;
    // Level numbers 10, 11 and 12 give a draw however far apart the sums are; this branch returns
    // before a margin is drawn.
    if (level > 9 || left_sum == right_sum) {
        const int g = random.range(1, cap);
        return {0, g, g};
    }
    const int w = random.range(1, cap);
    const int m = random.range(1, cap);
    // w 3 and m 2 give the loser 1 goal; w 1 and m 3 would give -2, so the loser scores 0.
    const int loser = w - m < 0 ? 0 : w - m;
    if (left_sum > right_sum) return {nation_left, w, loser};
    return {nation_right, loser, w};
}

int decided_fixtures::count() const {
    int n = 0;
    for (const auto& group : now)
        for (bool b : group) n += b ? 1 : 0;
    return n;
}

decided_fixtures decide_matchday(tournament& t, int user_nation, match_goals goals, std::uint32_t seed,
                                 RandomSource& random) {
    decided_fixtures decided;
    if (!is_group_stage(t.stage)) return decided;
    random.seed_with(seed);
    for (int group = 1; group <= kGroups; ++group) {
        group_results& r = t.results[static_cast<std::size_t>(group - 1)];
        for (int number : matchday_fixtures(t.stage)) {
            // A skipped fixture takes no draws, so later simulated scores depend on which fixtures
            // were still open as well as on the seed.
            if (r.played(number)) continue;
            const auto i = static_cast<std::size_t>(number - 1);
            const fixture& f = fixture_of(number);
            const int left = t.groups.at(group, f.left);
            const int right = t.groups.at(group, f.right);
            if (left == user_nation || right == user_nation) {
                // The user's fixture: his score, on his side; a defeat is won by the other nation.
                const int other = left == user_nation ? right : left;
                const int winner = goals.user > goals.opponent ? user_nation
                                   : goals.user < goals.opponent ? other
                                                                 : 0;
                r.kto_wygral[i] = winner;
                // With the user's nation on the right and a 2:1 win, the left side gets 1 and the
                // right side 2.
                r.bramki_lewe[i] = left == user_nation ? goals.user : goals.opponent;
                r.bramki_prawe[i] = left == user_nation ? goals.opponent : goals.user;
            } else {
                const group_match m =
                    simulate_group_match(team_strength(left), team_strength(right), left, right, random);
                r.kto_wygral[i] = m.winner;
                r.bramki_lewe[i] = m.goals_left;
                r.bramki_prawe[i] = m.goals_right;
            }
            decided.now[static_cast<std::size_t>(group - 1)][i] = true;
        }
    }
    return decided;
}

void apply_matchday_points(tournament& t, const decided_fixtures& decided) {
    for (std::size_t group = 0; group < kGroups; ++group) {
        group_results& r = t.results[group];
        for (std::size_t i = 0; i < kFixtures; ++i) {
            if (!decided.now[group][i]) continue;
            const fixture& f = group_fixtures[i];
            const auto l = static_cast<std::size_t>(f.left - 1);
            const auto rp = static_cast<std::size_t>(f.right - 1);
            const int left = t.groups.gr[group][l];
            const int right = t.groups.gr[group][rp];
            // Fixture 5 joins places 4 and 1, so l is 3 and rp is 0: a 2:0 left win adds 3 points
            // and 2 goals scored at index 3, and 2 goals conceded at index 0.
            if (r.kto_wygral[i] == left) {
                r.punkty[l] += 3;
            } else if (r.kto_wygral[i] == right) {
                r.punkty[rp] += 3;
            } else {
                r.punkty[l] += 1;
                r.punkty[rp] += 1;
            }
            r.br_plus[l] += r.bramki_lewe[i];
            r.br_minus[l] += r.bramki_prawe[i];
            r.br_plus[rp] += r.bramki_prawe[i];
            r.br_minus[rp] += r.bramki_lewe[i];
        }
    }
}

bool settle_matchday(tournament& t, int user_nation, match_goals goals, std::uint32_t seed, RandomSource& random) {
    if (!is_group_stage(t.stage)) return false;
    apply_matchday_points(t, decide_matchday(t, user_nation, goals, seed, random));
    form_quarter_finals(t, user_nation);
    // The stage rises only after decide_matchday has taken its fixtures from it. After matchday 3
    // it becomes 4, and a further call stops at the check above.
    t.stage += 1;
    return true;
}

}  // namespace worldcup
