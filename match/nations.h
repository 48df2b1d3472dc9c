#pragma once
// The per-nation data of the game, by nation number 1..16, and what the match
// makes of it: the player image sheets, the badges and the sprite sequences.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/sprite.h"

namespace match {

inline constexpr int kNationCount = 16;
inline constexpr int kPlayersPerSide = 11;

// One row of `nation_table`. An aggregate filled with designated initialisers,
// so screens that need more per-nation columns add fields here without
// touching the rows that do not use them.
struct NationRow {
    const char* nazwa_druz = "";  // the name shown above the pitch
    const char* sheet_word = "";  // names the player sheets "images/pilkarz_<word><i>.png"
    const char* badge_word = "";  // names the badges "images/player_<word><i>.png"
    // The name as the continue, result and tournament screens show it: in
    // capitals, but nation 5 has always read "BRAZIl" there.
    const char* name_upper = "";
    const char* flag_code = "";   // names the flag "images/<code>.png"
};

// The row of nation n, or null for any n outside 1..16 (a side with no nation).
const NationRow* nation_row(int n);

// The name as the continue, result and tournament screens show it
// (`name_upper`: "KOREA REP.", "BRAZIl"); "POLAND" for any number outside
// 1..16, a side with no nation included.
std::string nation_name_upper(int n);
// The name all in capitals, as the selection screens show it ("BRAZIL");
// empty outside 1..16.
std::string nation_name_capitals(int n);

// Badge every player wears until his nation's badges are set, and for good
// when his side has no nation.
inline constexpr const char* kGreyBadge = "images/player_szary.png";

// File of player i's sheet / badge for nation n; empty when n is not 1..16 or
// i is not 1..11.
std::string sheet_file(int nation, int player);
std::string badge_file(int nation, int player);

// `options`: the layout every player sheet shares. Frames 1-3 walk, 4 kicks to
// the left, 5 kicks to the right.
struct SheetLayout {
    int frame_w, frame_h, frame_count;
};
inline constexpr SheetLayout options{50, 70, 5};

// Player i's sheet of nation n laid out by `options`; nothing outside 1..16 / 1..11.
std::optional<platform::ImageSheet> sheet_for(int nation, int player);

// `walking`, `kick_wlewo`, `kick_wprawo`: the three sequences of every player sprite.
std::vector<platform::Sequence> player_sequences();

// One side's `sheets_N` and `badge_paths_N`, indexed by player number 1..11 (0 unused).
using SheetList = std::array<platform::ImageSheet, kPlayersPerSide + 1>;
using BadgeList = std::array<std::string, kPlayersPerSide + 1>;

// What create does: every badge grey.
void reset_badges(BadgeList& badge_paths);

// `load_team1_sprites` / `load_team2_sprites` for one side: for a nation 1..16
// fills the eleven sheets and badge paths and returns true; for any other value
// changes nothing and returns false.
bool load_team_sprites(int nation, SheetList& sheets, BadgeList& badge_paths);

}  // namespace match
