#pragma once
// The tournament as it is kept between screens: the draw, the group results,
// the knockout ties, the user's advance flags and the stage. Plain values,
// with the defaults every screen starts a visit from. Group, place and
// fixture numbers in the functions are the game's own (1-based); the arrays
// are indexed from 0.
#include <array>
#include <span>

namespace worldcup {

inline constexpr int kNations = 16;
inline constexpr int kGroups = 4;           // A to D
inline constexpr int kPlaces = 4;           // draw places in a group
inline constexpr int kFixtures = 6;         // fixtures of a group, two per matchday
inline constexpr int kQuarterFinals = 4;
inline constexpr int kSemiFinals = 2;
inline constexpr int kFinalStageTies = 2;   // the final, then the third-place match
inline constexpr int kAdvanceFlags = 3;

// tournament_stage: 1-3 the next group matchday, 4 quarter-finals, 5 semi-finals, 6 final stage.
inline constexpr int kFirstStage = 1;
inline constexpr int kLastGroupStage = 3;
inline constexpr int kQuarterStage = 4;
inline constexpr int kSemiStage = 5;
inline constexpr int kFinalStage = 6;

// Bounds of what a save may hold: goals of one match, and a group tally
// (high enough for any real tournament, low enough that sums never overflow).
inline constexpr int kMaxGoals = 999;
inline constexpr int kMaxTally = 99999;

// kto_wygral of a fixture not yet played.
inline constexpr int kUnplayed = -1;

constexpr bool is_nation(int n) { return n >= 1 && n <= kNations; }
constexpr bool is_stage(int s) { return s >= kFirstStage && s <= kFinalStage; }
constexpr bool is_group_stage(int s) { return s >= kFirstStage && s <= kLastGroupStage; }
constexpr bool is_knockout_stage(int s) { return s >= kQuarterStage && s <= kFinalStage; }

// `groups`: gr[G-1][P-1] is field grG_drP, the nation at draw place P of group G.
// Default: nations 1 to 16 in order (A 1-4, B 5-8, C 9-12, D 13-16).
struct groups {
    std::array<std::array<int, kPlaces>, kGroups> gr{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
    // Nation at place `place` (1-4) of group `group` (1-4); 0 outside those.
    int at(int group, int place) const;
    bool operator==(const groups&) const = default;
};

// Each of the nations 1 to 16 stands in exactly one field.
bool is_complete_draw(const groups& g);
// The first group (1-4) holding `nation`, or 0 when none does.
int group_of(const groups& g, int nation);
// The draw place (1-4) of `nation` in group `group`, or 0.
int place_of(const groups& g, int group, int nation);

// `group_fixtures`: fixture f (1-6) is played on matchday (f + 1) / 2 between
// the draw places left and right.
struct fixture {
    int left;   // draw place of the left nation
    int right;  // draw place of the right nation
};
inline constexpr std::array<fixture, kFixtures> group_fixtures{{{1, 2}, {3, 4}, {1, 3}, {2, 4}, {4, 1}, {3, 2}}};
// The place pair of fixture `number` (1-6).
constexpr const fixture& fixture_of(int number) { return group_fixtures[static_cast<std::size_t>(number - 1)]; }
// The two fixture numbers of a matchday (stage 1-3): 1 and 2, 3 and 4, 5 and 6.
constexpr std::array<int, 2> matchday_fixtures(int matchday) { return {2 * matchday - 1, 2 * matchday}; }

// `group_results` of one group. kto_wygral: -1 not played, 0 draw, else the
// winner's nation. The tallies are by draw place: punkty[P-1] is drP_punkty,
// br_plus[P-1] drP_br_plus, br_minus[P-1] drP_br_minus.
struct group_results {
    std::array<int, kFixtures> kto_wygral{kUnplayed, kUnplayed, kUnplayed, kUnplayed, kUnplayed, kUnplayed};
    std::array<int, kFixtures> bramki_lewe{};
    std::array<int, kFixtures> bramki_prawe{};
    std::array<int, kPlaces> punkty{};
    std::array<int, kPlaces> br_plus{};
    std::array<int, kPlaces> br_minus{};
    // Fixture `number` (1-6) has been played.
    bool played(int number) const { return kto_wygral[static_cast<std::size_t>(number - 1)] != kUnplayed; }
    bool operator==(const group_results&) const = default;
};
using all_group_results = std::array<group_results, kGroups>;

// `knockout_tie`; stored as [goals_left, goals_right, nation_left, nation_right].
struct knockout_tie {
    int goals_left = 0;
    int goals_right = 0;
    int nation_left = 0;
    int nation_right = 0;
    bool operator==(const knockout_tie&) const = default;
};
using quarter_finals = std::array<knockout_tie, kQuarterFinals>;
using semi_finals = std::array<knockout_tie, kSemiFinals>;
using final_stage = std::array<knockout_tie, kFinalStageTies>;  // [0] the final, [1] third place

// The winner: the left nation when its goals are more, otherwise the right
// nation (a level tie goes right). The loser is the other nation.
int tie_winner(const knockout_tie& t);
int tie_loser(const knockout_tie& t);
// `nation` stands on one side of the tie.
bool in_tie(const knockout_tie& t, int nation);

// `advance_flags`; stored as [in_quarter_finals, in_semi_finals, in_final_stage].
struct advance_flags {
    int in_quarter_finals = 0;
    int in_semi_finals = 0;
    int in_final_stage = 0;
    // Position 1-3 as the pairing screens read it; 0 for any other position.
    int at(int position) const;
    bool operator==(const advance_flags&) const = default;
};

// The whole tournament cabinet: the ten keys' records with their defaults.
struct tournament {
    worldcup::groups groups;                 // s_grupy
    all_group_results results;               // save_gr1_wyniki .. save_gr4_wyniki
    worldcup::quarter_finals quarter_finals; // s_quarter
    worldcup::semi_finals semi_finals;       // s_semi
    worldcup::final_stage final_stage;       // s_final
    worldcup::advance_flags advance_flags;   // s_awans
    int stage = kFirstStage;                 // s_stage
    bool operator==(const tournament&) const = default;
};

// The ties of knockout stage 4, 5 or 6; empty for any other stage.
std::span<knockout_tie> stage_ties(tournament& t, int stage);
std::span<const knockout_tie> stage_ties(const tournament& t, int stage);

}  // namespace worldcup
