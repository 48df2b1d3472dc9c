/*
 * Lookups over the tournament record that turn the game's 1-based group, place and stage numbers
 * into array elements, and read winner and loser off a tie's goals. A group, place or stage number
 * out of range gives 0 or an empty span instead of an out-of-bounds read.
 */
#include "worldcup/records.h"

namespace worldcup {

int groups::at(int group, int place) const {
    if (group < 1 || group > kGroups || place < 1 || place > kPlaces) return 0;
    return gr[static_cast<std::size_t>(group - 1)][static_cast<std::size_t>(place - 1)];
}

bool is_complete_draw(const groups& g) {
    std::array<bool, kNations + 1> seen{};
    for (const auto& group : g.gr)
        for (int n : group) {
            // Sixteen fields, each a nation and none repeated, must hold all sixteen, so seen
            // needs no final pass.
            if (!is_nation(n) || seen[static_cast<std::size_t>(n)]) return false;
            seen[static_cast<std::size_t>(n)] = true;
        }
    return true;
}

int group_of(const groups& g, int nation) {
    for (int group = 1; group <= kGroups; ++group)
        if (place_of(g, group, nation) != 0) return group;
    return 0;
}

int place_of(const groups& g, int group, int nation) {
    // at() gives 0 for a group outside 1-4, so is_nation keeps nation 0 from being found there.
    for (int place = 1; place <= kPlaces; ++place)
        if (g.at(group, place) == nation && is_nation(nation)) return place;
    return 0;
}

int tie_winner(const knockout_tie& t) { return t.goals_left > t.goals_right ? t.nation_left : t.nation_right; }

int tie_loser(const knockout_tie& t) { return t.goals_left > t.goals_right ? t.nation_right : t.nation_left; }

bool in_tie(const knockout_tie& t, int nation) { return t.nation_left == nation || t.nation_right == nation; }

int advance_flags::at(int position) const {
    switch (position) {
        case 1: return in_quarter_finals;
        case 2: return in_semi_finals;
        case 3: return in_final_stage;
        default: return 0;
    }
}

std::span<knockout_tie> stage_ties(tournament& t, int stage) {
    switch (stage) {
        case kQuarterStage: return t.quarter_finals;
        case kSemiStage: return t.semi_finals;
        case kFinalStage: return t.final_stage;
        default: return {};
    }
}

std::span<const knockout_tie> stage_ties(const tournament& t, int stage) {
    // The cast only shares the switch: the other overload writes nothing, and the span returned is
    // read-only again.
    return stage_ties(const_cast<tournament&>(t), stage);
}

}  // namespace worldcup
