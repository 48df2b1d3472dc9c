#pragma once
// Group tables, the quarter-final pairing drawn from them, and what the group
// screens read off the draw (the user's next match, the other groups). The
// one standings order of the game: every screen builds its tables here.
#include <array>

#include "worldcup/records.h"

namespace worldcup {

// `standing_row`: one row of a group table, never stored.
struct standing_row {
    int punkty = 0;  // points
    int br_pl = 0;   // goals scored
    int br_mi = 0;   // goals conceded
    int ix = 0;      // nation number
    bool operator==(const standing_row&) const = default;
};
using group_table = std::array<standing_row, kPlaces>;
using standings = std::array<group_table, kGroups>;  // groups A to D, best row first

// a ranks above b: more points; else a greater goal difference; else more
// goals scored. Strict: rows equal on the three keys rank equally.
bool compare_standing(const standing_row& a, const standing_row& b);

// The four tables: rows in draw-place order, then std::stable_sort with
// compare_standing, so rows equal on every key keep their draw places' order
// on every screen.
standings build_standings(const groups& g, const all_group_results& results);

// The quarter-final pairing: tie 1 A1-B2, 2 A2-B1, 3 C1-D2, 4 C2-D1 (nations
// only, goals untouched); then in_quarter_finals = 1 when `user_nation`
// stands in one of the four ties, else 0. The other flags are untouched.
void pair_quarter_finals(const standings& s, quarter_finals& ties, int user_nation, advance_flags& flags);

// `form_quarter_finals`: build_standings, then pair_quarter_finals, on the
// tournament as it stands.
void form_quarter_finals(tournament& t, int user_nation);

// The user's fixture of group matchday `stage` (1-3): its number (1-6) and
// nations in fixture-list order; nothing when the stage is not 1-3 or the
// user's nation is in no group. `opponent` is the other nation of that fixture
// (the group screen's next_match_id).
struct next_match {
    int fixture = 0;
    int nation_left = 0;
    int nation_right = 0;
    int opponent = 0;
};
bool find_next_match(const groups& g, int user_nation, int stage, next_match& out);

// The three groups (1-4) other than `user_group`, in A to D order: what the
// buttons gr2, gr3, gr4 show. `choice` 2, 3, 4 (s_przycisk_gr) picks one of
// them; 0 for any other choice.
std::array<int, 3> other_groups(int user_group);
int other_group(int user_group, int choice);

// The letter of group 1-4 ("A" .. "D"); empty for any other number.
const char* group_letter(int group);

}  // namespace worldcup
