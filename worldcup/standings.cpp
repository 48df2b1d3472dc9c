/*
 * Turns group results into ranked tables, draws the quarter-final ties from them and finds the
 * user's fixture and the other groups. Tables are rebuilt from the results on each call, and the
 * pairing relies on their rows already being sorted. Table indexes count groups from 0, while the
 * lookups further down use group numbers from 1.
 */
#include "worldcup/standings.h"

#include <algorithm>

namespace worldcup {

bool compare_standing(const standing_row& a, const standing_row& b) {
    if (a.punkty != b.punkty) return a.punkty > b.punkty;
    const int diff_a = a.br_pl - a.br_mi;
    const int diff_b = b.br_pl - b.br_mi;
    // With equal points, 5-3 and 3-1 are both +2, so the next key puts the side with 5 goals
    // first.
    if (diff_a != diff_b) return diff_a > diff_b;
    return a.br_pl > b.br_pl;
}

standings build_standings(const groups& g, const all_group_results& results) {
    standings s;
    for (std::size_t group = 0; group < kGroups; ++group) {
        const group_results& r = results[group];
        // Each row carries its nation number, because after sorting the index no longer tells the
        // draw place.
        for (std::size_t place = 0; place < kPlaces; ++place)
            s[group][place] = {r.punkty[place], r.br_plus[place], r.br_minus[place], g.gr[group][place]};
        std::stable_sort(s[group].begin(), s[group].end(), compare_standing);
    }
    return s;
}

void pair_quarter_finals(const standings& s, quarter_finals& ties, int user_nation, advance_flags& flags) {
    // Tie k: group a's place pa against group b's place pb (0-based).
    struct pairing {
        int a, pa, b, pb;
    };
    // Each group's first and second land in different ties, and each of the eight qualifying
    // places appears exactly once.
    constexpr std::array<pairing, kQuarterFinals> kPairing{{{0, 0, 1, 1}, {0, 1, 1, 0}, {2, 0, 3, 1}, {2, 1, 3, 0}}};
    bool user_in = false;
    for (std::size_t k = 0; k < kQuarterFinals; ++k) {
        const pairing& p = kPairing[k];
        ties[k].nation_left = s[static_cast<std::size_t>(p.a)][static_cast<std::size_t>(p.pa)].ix;
        ties[k].nation_right = s[static_cast<std::size_t>(p.b)][static_cast<std::size_t>(p.pb)].ix;
        user_in = user_in || in_tie(ties[k], user_nation);
    }
    // Written in both cases, so a 1 left from an earlier draw is cleared.
    flags.in_quarter_finals = user_in ? 1 : 0;
}

void form_quarter_finals(tournament& t, int user_nation) {
    pair_quarter_finals(build_standings(t.groups, t.results), t.quarter_finals, user_nation, t.advance_flags);
}

bool find_next_match(const groups& g, int user_nation, int stage, next_match& out) {
    if (!is_group_stage(stage)) return false;
    const int group = group_of(g, user_nation);
    if (group == 0) return false;
    for (int number : matchday_fixtures(stage)) {
        const fixture& f = fixture_of(number);
        const int left = g.at(group, f.left);
        const int right = g.at(group, f.right);
        if (left != user_nation && right != user_nation) continue;
        // out is assigned only on a match; when the function returns false it keeps the caller's
        // values.
        out = {number, left, right, left == user_nation ? right : left};
        return true;
    }
    return false;
}

std::array<int, 3> other_groups(int user_group) {
    std::array<int, 3> out{};
    std::size_t k = 0;
    // The bound on k matters when user_group is not 1 to 4: nothing is skipped, and a fourth group
    // would overrun the array.
    for (int group = 1; group <= kGroups && k < out.size(); ++group)
        if (group != user_group) out[k++] = group;
    return out;
}

int other_group(int user_group, int choice) {
    if (choice < 2 || choice > 4) return 0;
    // For user group 2 the list is 1, 3, 4, so choice 3 reads index 1 and gives group 3.
    return other_groups(user_group)[static_cast<std::size_t>(choice - 2)];
}

const char* group_letter(int group) {
    static constexpr const char* kLetters[] = {"A", "B", "C", "D"};
    return group >= 1 && group <= kGroups ? kLetters[group - 1] : "";
}

}  // namespace worldcup
